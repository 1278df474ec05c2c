#include "FormatSettings.h"

#include <QLocale>
#include <QString>

#include "TimeFormatSeparator.h"

namespace {

const std::array<String, 7> kEnglishDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"};
const std::array<String, 12> kEnglishMonthNames = {"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};

QLocale LocaleNamed(const String& name) { return QLocale(QString::fromStdString(name)); }

void ReadLongNames(const QLocale& locale) {
  // The names as they stand alone (nominative), not as a date phrase inflects them: a
  // Finnish Wednesday is "keskiviikko", not "keskiviikkona", and the line stays short enough
  // for its panel.
  std::array<String, 7> days;
  for (int i = 0; i < 7; ++i) {
    // The locale numbers weekdays from Monday (1) to Sunday (7).
    days[i] = locale.standaloneDayName(i == 0 ? 7 : i, QLocale::LongFormat).toStdString();
  }
  std::array<String, 12> months;
  for (int i = 0; i < 12; ++i)
    months[i] = locale.standaloneMonthName(i + 1, QLocale::LongFormat).toStdString();
  SetLongNames(days, months);
}

void ReadTimeSeparator(const QLocale& locale) {
  SetTimeSeparator(HourMinuteSeparator(locale.timeFormat(QLocale::ShortFormat).toStdString()));
}

// Code points in UTF-8 text: every byte but the continuation bytes starts one.
std::size_t CodePoints(const String& text) {
  std::size_t n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::array<String, 7> LongDayNames = kEnglishDayNames;
std::array<String, 12> LongMonthNames = kEnglishMonthNames;
String TimeSeparator = ":";

void SetLongNames(const std::array<String, 7>& dayNames, const std::array<String, 12>& monthNames) {
  for (std::size_t i = 0; i < dayNames.size(); ++i)
    LongDayNames[i] = dayNames[i].empty() ? kEnglishDayNames[i] : dayNames[i];
  for (std::size_t i = 0; i < monthNames.size(); ++i)
    LongMonthNames[i] = monthNames[i].empty() ? kEnglishMonthNames[i] : monthNames[i];
}

void SetTimeSeparator(const String& localeSeparator) {
  TimeSeparator = CodePoints(localeSeparator) == 1 ? localeSeparator : String(":");
}

void GetFormatSettings() {
  const QLocale system = QLocale::system();
  ReadLongNames(system);
  ReadTimeSeparator(system);
}

void GetFormatSettingsFor(const String& localeName) {
  const QLocale locale = LocaleNamed(localeName);
  ReadLongNames(locale);
  ReadTimeSeparator(locale);
}

void GetTimeSeparator() { ReadTimeSeparator(QLocale::system()); }

void GetTimeSeparatorFor(const String& localeName) { ReadTimeSeparator(LocaleNamed(localeName)); }
