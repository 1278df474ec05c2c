#include "CaselessName.h"

#include <locale.h>
#include <wctype.h>

namespace velmora::platform {

namespace {

// One code point from the front of the text, taken off it. A stray or cut-short byte is read
// as a code point of its own, outside Unicode, so it matches only itself.
char32_t TakeCodePoint(std::string_view& text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  const int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
  char32_t code = length == 1   ? lead
                  : length == 2 ? lead & 0x1F
                  : length == 3 ? lead & 0x0F
                                : lead & 0x07;
  bool valid = length > 0 && text.size() >= static_cast<std::size_t>(length);
  for (int i = 1; valid && i < length; ++i) {
    valid = (byte(i) & 0xC0) == 0x80;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  if (!valid) {
    text.remove_prefix(1);
    return 0x110000 + lead;
  }
  text.remove_prefix(length);
  return code;
}

// Unicode's case mapping, whatever locale the process runs in.
locale_t UnicodeCase() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  return locale;
}

char32_t Lower(char32_t c) {
  if (c >= 0x110000) return c;
  if (const locale_t locale = UnicodeCase()) return towlower_l(static_cast<wint_t>(c), locale);
  return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  while (!a.empty() && !b.empty())
    if (Lower(TakeCodePoint(a)) != Lower(TakeCodePoint(b))) return false;
  return a.empty() && b.empty();
}

}  // namespace velmora::platform
