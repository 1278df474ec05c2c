#pragma once

#include <array>

#include "SysTypes.h"

namespace velmora::platform {

// What a locale gives the formatter, as the locale gives it.
struct LocaleData {
  std::array<String, 7> longDayNames;  // Sunday first
  std::array<String, 12> longMonthNames;
  String shortTimeFormat;  // as the locale writes it, such as "HH:mm"
};

// Where the run-time library reads locale data: the toolkit backend's locale database.
class LocaleSource {
 public:
  virtual ~LocaleSource() = default;

  // The user's locale (LC_ALL, LC_TIME, LANG), as the process started with it.
  virtual LocaleData UserLocale() const = 0;
  // A named locale ("fi_FI", "fi_FI.UTF-8"); an unknown name reads as "C".
  virtual LocaleData Named(const String& localeName) const = 0;

  // Throws Exception where none is installed.
  static const LocaleSource& Current();
  // nullptr uninstalls.
  static void Install(const LocaleSource* source);
};

}  // namespace velmora::platform
