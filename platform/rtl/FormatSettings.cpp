/*
 * Keeps the global day names, month names and time separator, and refills them from a locale. Each
 * Get function fetches a LocaleData from the installed LocaleSource before it writes anything, so
 * where no source is installed the Exception leaves the settings as they were. The full readers
 * set names and separator; the separator readers leave the names alone.
 */
#include "FormatSettings.h"

#include "LocaleSource.h"
#include "TimeFormatSeparator.h"

using velmora::platform::HourMinuteSeparator;
using velmora::platform::LocaleData;
using velmora::platform::LocaleSource;
using velmora::platform::SetLongNames;
using velmora::platform::SetTimeSeparator;

namespace {

const std::array<String, 7> kEnglishDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"};
const std::array<String, 12> kEnglishMonthNames = {"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};

void ReadTimeSeparator(const LocaleData& locale) {
  SetTimeSeparator(HourMinuteSeparator(locale.shortTimeFormat));
}

void ReadFormatSettings(const LocaleData& locale) {
  SetLongNames(locale.longDayNames, locale.longMonthNames);
  ReadTimeSeparator(locale);
}

// Code points in UTF-8 text: every byte but the continuation bytes starts one.
std::size_t CodePoints(const String& text) {
  std::size_t n = 0;
  // The top two bits tell the bytes apart: for C3 A9, one character, C3 gives C0 and counts, A9
  // gives 80 and does not.
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

// Copied from the tables above, which must stay earlier in this file to be initialised first.
std::array<String, 7> LongDayNames = kEnglishDayNames;
std::array<String, 12> LongMonthNames = kEnglishMonthNames;
String TimeSeparator = ":";

namespace velmora::platform {

void SetLongNames(const std::array<String, 7>& dayNames, const std::array<String, 12>& monthNames) {
  // The fallback is per entry, and every entry is written, so no name from an earlier locale stays
  // behind.
  for (std::size_t i = 0; i < dayNames.size(); ++i)
    LongDayNames[i] = dayNames[i].empty() ? kEnglishDayNames[i] : dayNames[i];
  for (std::size_t i = 0; i < monthNames.size(); ++i)
    LongMonthNames[i] = monthNames[i].empty() ? kEnglishMonthNames[i] : monthNames[i];
}

void SetTimeSeparator(const String& localeSeparator) {
  // An empty separator counts 0 and " h " counts 3, so both become ":", while "." is kept.
  TimeSeparator = CodePoints(localeSeparator) == 1 ? localeSeparator : String(":");
}

}  // namespace velmora::platform

void GetFormatSettings() { ReadFormatSettings(LocaleSource::Current().UserLocale()); }

void GetFormatSettingsFor(const String& localeName) {
  ReadFormatSettings(LocaleSource::Current().Named(localeName));
}

void GetTimeSeparator() { ReadTimeSeparator(LocaleSource::Current().UserLocale()); }

void GetTimeSeparatorFor(const String& localeName) {
  ReadTimeSeparator(LocaleSource::Current().Named(localeName));
}
