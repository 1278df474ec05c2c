/*
 * Turns single-byte text into UTF-8 a byte at a time: each byte becomes a code point, by table for
 * 0x80 to 0x9F and unchanged elsewhere, which is then appended in encoded form.
 */
#include "CodePage1252.h"

#include <array>

namespace velmora::platform {

namespace {

// 0x80..0x9F: where the code page differs from Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char32_t CodePage1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

// The lead byte tells the length and each later byte carries six bits: 0x20AC becomes E2 82 AC.
void AppendUtf8(String& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

String DecodeCodePage1252(std::string_view bytes) {
  String out;
  // A quarter extra leaves room for some bytes from 0x80 up, which take two or three each; beyond
  // that the string grows.
  out.reserve(bytes.size() + bytes.size() / 4);
  for (const char b : bytes) AppendUtf8(out, CodePage1252ToUnicode(static_cast<unsigned char>(b)));
  return out;
}

}  // namespace velmora::platform
