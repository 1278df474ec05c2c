#include "QtLocaleSource.h"

#include <QLocale>
#include <QString>

namespace velmora::platform {

namespace {

LocaleData DataOf(const QLocale& locale) {
  LocaleData data;
  // The names as they stand alone (nominative), not as a date phrase inflects them: a
  // Finnish Wednesday is "keskiviikko", not "keskiviikkona", and the line stays short enough
  // for its panel.
  for (int i = 0; i < 7; ++i) {
    // The locale numbers weekdays from Monday (1) to Sunday (7).
    data.longDayNames[i] =
        locale.standaloneDayName(i == 0 ? 7 : i, QLocale::LongFormat).toStdString();
  }
  for (int i = 0; i < 12; ++i)
    data.longMonthNames[i] = locale.standaloneMonthName(i + 1, QLocale::LongFormat).toStdString();
  data.shortTimeFormat = locale.timeFormat(QLocale::ShortFormat).toStdString();
  return data;
}

}  // namespace

LocaleData QtLocaleSource::UserLocale() const { return DataOf(QLocale::system()); }

LocaleData QtLocaleSource::Named(const String& localeName) const {
  return DataOf(QLocale(QString::fromStdString(localeName)));
}

}  // namespace velmora::platform
