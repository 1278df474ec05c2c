#pragma once

#include "LocaleSource.h"

namespace velmora::platform {

// Locale data from Qt's copy of the Unicode locale database.
class QtLocaleSource final : public LocaleSource {
 public:
  LocaleData UserLocale() const override;
  LocaleData Named(const String& localeName) const override;
};

}  // namespace velmora::platform
