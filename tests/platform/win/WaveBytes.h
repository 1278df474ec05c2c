#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Bytes of RIFF/WAVE files for the tests to write.
std::string Chunk(std::string_view id, std::string_view payload);
std::string FormatPayload(std::uint16_t tag, std::uint16_t channels, std::uint32_t sampleRate,
                          std::uint16_t bitsPerSample);
std::string RiffWave(std::string_view chunks);
// A tenth of a second of 16-bit mono silence.
std::string SilentPcmWave();

void WriteFile(const std::string& path, std::string_view bytes);
