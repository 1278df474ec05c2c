#pragma once

#include <array>

#include "SysTypes.h"

// The locale settings the formatter reads. They start in English with ":" until one of the
// Get functions is called.
extern std::array<String, 7> LongDayNames;  // Sunday first
extern std::array<String, 12> LongMonthNames;
extern String TimeSeparator;  // exactly one character (UTF-8)

// Everything from the user's locale (LC_ALL, LC_TIME, LANG), as the process started with it.
void GetFormatSettings();
// Everything from a named locale ("fi_FI", "fi_FI.UTF-8"); an unknown name reads as "C".
void GetFormatSettingsFor(const String& localeName);
// The time separator alone, from the user's locale or from a named one.
void GetTimeSeparator();
void GetTimeSeparatorFor(const String& localeName);

namespace velmora::platform {

// A locale's names as it gives them (as a date uses them); an empty one is replaced by the
// English name.
void SetLongNames(const std::array<String, 7>& dayNames, const std::array<String, 12>& monthNames);
// A locale's time separator: kept when it is exactly one character, ":" otherwise.
void SetTimeSeparator(const String& localeSeparator);

}  // namespace velmora::platform
