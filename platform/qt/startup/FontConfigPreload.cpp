#include "FontConfigPreload.h"

#include <fontconfig/fontconfig.h>

#include <locale.h>

#include <cstdlib>

namespace velmora::platform {

namespace {

// Qt sets the program's locale while the thread runs. Fontconfig reads a number by the
// decimal point it finds in the locale, which must not change between the two: in a locale
// of the thread's own it reads its files as it would in any other.
void LoadInTheCLocale() {
  const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  const locale_t previous = c ? uselocale(c) : locale_t{};
  FcInit();
  if (!c) return;
  uselocale(previous);
  freelocale(c);
}

}  // namespace

FontConfigPreload::FontConfigPreload() {
  if (std::getenv("DESKTOP_STARTUP_ID") || std::getenv("XDG_ACTIVATION_TOKEN")) return;
  loaded_ = std::async(std::launch::async, LoadInTheCLocale);
}

}  // namespace velmora::platform
