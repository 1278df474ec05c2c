#pragma once

#include "LocaleSource.h"

namespace velmora::platform {

// Locale data from the system's National Language Support (GetLocaleInfoEx): the user's
// regional settings, or a named locale ("fi_FI", "fi_FI.UTF-8", "fi-FI"); an unknown name
// reads as the invariant locale, whose names are English.
class Win32LocaleSource final : public LocaleSource {
 public:
  LocaleData UserLocale() const override;
  LocaleData Named(const String& localeName) const override;
};

}  // namespace velmora::platform
