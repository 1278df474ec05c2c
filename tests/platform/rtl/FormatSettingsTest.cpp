/*
 * Checks how a locale turns into the global long day names, long month names and time separator.
 * The fixture tests set those globals in this process, either from a locale name or by handing
 * names and a separator straight to the setters, and then read them back. The separator comes from
 * the text between hour and minute in a time format, which has a test of its own without the
 * globals. The locale taken from the environment is read in a child process, whose printed lines
 * are compared here.
 */
#include <gtest/gtest.h>

#include "FormatSettings.h"
#include "ProbeRun.h"
#include "TimeFormatSeparator.h"

using velmora::platform::HourMinuteSeparator;
using velmora::platform::SetLongNames;
using velmora::platform::SetTimeSeparator;

namespace {

class FormatSettingsTest : public testing::Test {
 protected:
  // The settings are globals shared by the whole process, so going back to "C" keeps one test's
  // locale from showing up in the next.
  void TearDown() override { GetFormatSettingsFor("C"); }
};

TEST_F(FormatSettingsTest, NamedLocales) {
  struct Case {
    const char* locale;
    const char* sunday;
    const char* saturday;
    const char* march;
    const char* separator;
  };
  const Case cases[] = {
      {"it_IT", "domenica", "sabato", "marzo", ":"},
      {"fi_FI.UTF-8", "sunnuntai", "lauantai", "maaliskuu", "."},
      {"da_DK", "søndag", "lørdag", "marts", "."},
      {"ja_JP", "日曜日", "土曜日", "3月", ":"},
      {"fr_CA", "dimanche", "samedi", "mars", ":"},  // "HH 'h' mm": not one character
      {"en_US", "Sunday", "Saturday", "March", ":"},
      {"xx_YY", "Sunday", "Saturday", "March", ":"},
  };
  for (const auto& c : cases) {
    GetFormatSettingsFor(c.locale);
    EXPECT_EQ(LongDayNames[0], c.sunday) << c.locale;
    EXPECT_EQ(LongDayNames[6], c.saturday) << c.locale;
    EXPECT_EQ(LongMonthNames[2], c.march) << c.locale;
    EXPECT_EQ(TimeSeparator, c.separator) << c.locale;
  }
}

TEST_F(FormatSettingsTest, EmptyNamesFallBackToEnglish) {
  std::array<String, 7> days{"domenica", "", "martedì", "", "", "", "sabato"};
  std::array<String, 12> months{};
  months[11] = "dicembre";
  SetLongNames(days, months);
  // Each empty entry takes the English name of its own position, so index 1 becomes Monday between
  // two Italian names.
  EXPECT_EQ(LongDayNames, (std::array<String, 7>{"domenica", "Monday", "martedì", "Wednesday",
                                                 "Thursday", "Friday", "sabato"}));
  EXPECT_EQ(LongMonthNames[0], "January");
  EXPECT_EQ(LongMonthNames[10], "November");
  EXPECT_EQ(LongMonthNames[11], "dicembre");
}

TEST_F(FormatSettingsTest, SeparatorMustBeOneCharacter) {
  const std::pair<const char*, const char*> cases[] = {
      {".", "."}, {"h", "h"}, {"時", "時"}, {" h ", ":"}, {"", ":"}, {"..", ":"}, {"ч.", ":"},
  };
  // Here the name locale holds a candidate separator. Length counts in characters, not bytes: "時"
  // takes three bytes in UTF-8 and is kept, while "ч." is two characters and gives ":".
  for (const auto& [locale, expected] : cases) {
    SetTimeSeparator(locale);
    EXPECT_EQ(TimeSeparator, expected) << "[" << locale << "]";
  }
}

TEST(HourMinuteSeparator, ReadsTheTextBetweenHourAndMinute) {
  const std::pair<const char*, const char*> cases[] = {
      {"HH:mm", ":"},     {"H.mm", "."},      {"HH 'h' mm", " h "}, {"h:mm AP", ":"},
      {"AP h:mm", ":"},   {"H時mm分", "時"},  {"H'h'mm", "h"},      {"HH''mm", "'"},
      {"'h' HH.mm", "."}, {"HH'm'.mm", "m."}, {"mm:ss", ""},        {"HH", ""},
      {"", ""},
  };
  // Quoted text is literal and can't stand for a field. In "HH'm'.mm" the quoted m is not the
  // minute, so the result is "m.", and a doubled quote gives one quote character. A format lacking
  // hour or minute gives an empty string.
  for (const auto& [format, expected] : cases)
    EXPECT_EQ(HourMinuteSeparator(format), expected) << format;
}

// The user's locale is fixed when a process starts, so each case runs in a process of its own.
TEST(SystemLocale, FollowsLcAllThenLcTimeThenLang) {
  struct Case {
    QList<std::pair<QString, QString>> env;
    QString separator;
    QString weekdays;
  };
  const QString italian = "domenica|lunedì|martedì|mercoledì|giovedì|venerdì|sabato";
  const QString finnish = "sunnuntai|maanantai|tiistai|keskiviikko|torstai|perjantai|lauantai";
  const QString danish = "søndag|mandag|tirsdag|onsdag|torsdag|fredag|lørdag";
  const Case cases[] = {
      {{{"LANG", "it_IT.UTF-8"}}, ":", italian},
      {{{"LANG", "it_IT.UTF-8"}, {"LC_TIME", "fi_FI.UTF-8"}}, ".", finnish},
      {{{"LANG", "it_IT.UTF-8"}, {"LC_TIME", "fi_FI.UTF-8"}, {"LC_ALL", "da_DK.UTF-8"}},
       ".",
       danish},
      {{{"LANG", "fi_FI.UTF-8"}, {"LC_TIME", "it_IT.UTF-8"}}, ":", italian},
      {{{"LANG", "fr_CA.UTF-8"}}, ":", "dimanche|lundi|mardi|mercredi|jeudi|vendredi|samedi"},
      {{}, ":", "Sunday|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday"},
  };
  for (const auto& c : cases) {
    const QStringList lines = RunLocaleProbe({}, c.env);
    // A failed probe returns an empty list, so this must stop the test before lines[0] and
    // lines[1] are read.
    ASSERT_GE(lines.size(), 3) << "the probe failed";
    EXPECT_EQ(lines[0], c.separator) << lines.join(' ').toStdString();
    EXPECT_EQ(lines[1], c.weekdays);
  }
}

}  // namespace
