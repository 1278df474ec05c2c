#pragma once

#include "LocaleSource.h"

namespace velmora::platform {

// A locale database of a few locales, written out here, for tests that run without a
// toolkit: "C" (also the user's locale and any name it does not know), "en_GB", "it_IT" and
// "fi_FI", each also with ".UTF-8". Names are as a date uses them.
class FixedLocaleSource final : public LocaleSource {
 public:
  LocaleData UserLocale() const override;
  LocaleData Named(const String& localeName) const override;
};

}  // namespace velmora::platform
