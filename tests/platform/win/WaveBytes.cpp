/*
 * Builds RIFF/WAVE bytes from the inside out: a format payload and sample bytes become chunks, and
 * the joined chunks get the RIFF header. Numbers are stored low byte first, whatever the host's
 * own order.
 */
#include "WaveBytes.h"

#include <fstream>

namespace {

std::string Le(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

}  // namespace

std::string Chunk(std::string_view id, std::string_view payload) {
  std::string chunk = std::string(id) + Le(static_cast<std::uint32_t>(payload.size()), 4);
  chunk += payload;
  // The size field keeps the unpadded length: 3 payload bytes give a size of 3 but 12 bytes in
  // all, so the next chunk starts at an even offset.
  if (payload.size() % 2 != 0) chunk += '\0';
  return chunk;
}

std::string FormatPayload(std::uint16_t tag, std::uint16_t channels, std::uint32_t sampleRate,
                          std::uint16_t bitsPerSample) {
  const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
  return Le(tag, 2) + Le(channels, 2) + Le(sampleRate, 4) + Le(sampleRate * blockAlign, 4) +
         Le(blockAlign, 2) + Le(bitsPerSample, 2);
}

std::string RiffWave(std::string_view chunks) {
  // The size counts the four bytes of WAVE but not the eight before them.
  return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" +
         std::string(chunks);
}

std::string SilentPcmWave() {
  return RiffWave(Chunk("fmt ", FormatPayload(1, 1, 8000, 16)) +
                  Chunk("data", std::string(1600, '\0')));
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
