/*
 * Chooses one image from an icon file's directory and has the system build an icon from its bytes.
 * The header and directory must lie within the bytes, and an entry whose image does not is passed
 * over before it can be chosen.
 */
#include "IconFile.h"

#include <cstdint>
#include <cstring>

namespace velmora::platform {

namespace {

struct Entry {
  int size = 0;
  std::uint32_t length = 0;
  std::uint32_t offset = 0;
};

// Copies the bytes, since a field may lie at an unaligned address; the caller checks the range
// first.
template <class T>
T Read(const String& bytes, std::size_t at) {
  T value{};
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

}  // namespace

HICON IconFromFileBytes(const String& bytes, int size) {
  constexpr std::size_t kHeader = 6;
  constexpr std::size_t kEntry = 16;
  if (bytes.size() < kHeader || Read<std::uint16_t>(bytes, 2) != 1) return nullptr;
  const std::uint16_t count = Read<std::uint16_t>(bytes, 4);
  if (bytes.size() < kHeader + count * kEntry) return nullptr;
  Entry best;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = kHeader + i * kEntry;
    Entry entry;
    // The width is held in one byte, where 0 means 256.
    entry.size = Read<std::uint8_t>(bytes, at) == 0 ? 256 : Read<std::uint8_t>(bytes, at);
    entry.length = Read<std::uint32_t>(bytes, at + 8);
    entry.offset = Read<std::uint32_t>(bytes, at + 12);
    // Subtracting after the first test avoids adding two 32-bit numbers, whose sum could wrap
    // round.
    if (entry.offset > bytes.size() || entry.length > bytes.size() - entry.offset) continue;
    const bool fits = entry.size >= size;
    const bool bestFits = best.size >= size;
    // For size 32 and entries of 16, 48 and 256, 16 is taken first, 48 replaces it because it
    // fits, and 256 loses to the smaller 48.
    if (best.size == 0 || (fits && (!bestFits || entry.size < best.size)) ||
        (!fits && !bestFits && entry.size > best.size))
      best = entry;
  }
  if (best.size == 0) return nullptr;
  auto* image = reinterpret_cast<PBYTE>(const_cast<char*>(bytes.data() + best.offset));
  return CreateIconFromResourceEx(image, best.length, TRUE, 0x00030000, size, size,
                                  LR_DEFAULTCOLOR);
}

}  // namespace velmora::platform
