/*
 * Checks how a date serial is turned into text by a format string. The formatter takes names and
 * the time separator from settings shared by the whole process, so each test sets or relies on
 * those before formatting, and the teardown goes back to the "C" locale.
 */
#include <gtest/gtest.h>

#include "FormatSettings.h"
#include "SysUtils.h"

using velmora::platform::SetLongNames;
using velmora::platform::SetTimeSeparator;

namespace {

// Minutes are n, since m stands for the month. The colon is a token too: Finnish prints a full
// stop in its place.
const String kDateLine = "dddd d mmmm yyyy - h:nn:ss";

class FormatDateTimeTest : public testing::Test {
 protected:
  void TearDown() override { GetFormatSettingsFor("C"); }

  static TDateTime At(Word h, Word n, Word s, Word ms = 0) {
    return EncodeDate(1999, 8, 5) + EncodeTime(h, n, s, ms);
  }
};

TEST_F(FormatDateTimeTest, DateLineInSeveralLocales) {
  struct Case {
    const char* locale;
    TDateTime when;
    const char* expected;
  };
  const Case cases[] = {
      {"it_IT", At(9, 5, 7), "giovedì 5 agosto 1999 - 9:05:07"},
      {"it_IT", At(0, 0, 5), "giovedì 5 agosto 1999 - 0:00:05"},
      {"it_IT", At(23, 0, 0), "giovedì 5 agosto 1999 - 23:00:00"},
      {"en_GB", At(9, 5, 7), "Thursday 5 August 1999 - 9:05:07"},
      {"en_GB", At(0, 0, 5), "Thursday 5 August 1999 - 0:00:05"},
      {"en_GB", At(23, 0, 0), "Thursday 5 August 1999 - 23:00:00"},
      {"fi_FI", At(9, 5, 7), "torstai 5 elokuu 1999 - 9.05.07"},
      {"fi_FI", At(0, 0, 5), "torstai 5 elokuu 1999 - 0.00.05"},
      {"fi_FI", At(23, 0, 0), "torstai 5 elokuu 1999 - 23.00.00"},
  };
  for (const auto& c : cases) {
    GetFormatSettingsFor(c.locale);
    EXPECT_EQ(FormatDateTime(kDateLine, c.when), c.expected) << c.locale;
  }
}

TEST_F(FormatDateTimeTest, OtherTokensAndLiterals) {
  struct Case {
    const char* format;
    const char* expected;
  };
  // With 45 ms, zzz pads to 045 and z does not. Three d's are no abbreviated day name here but dd
  // followed by d, hence 055. Quotes are dropped, even one that is never closed.
  const Case cases[] = {
      {"dd/mm/yy", "05/08/99"},
      {"d/m/yyyy", "5/8/1999"},
      {"hh:nn:ss.zzz", "09:05:07.045"},
      {"h:n:s.z", "9:5:7.45"},
      {"DDDD MMMM YYYY", "Thursday August 1999"},
      {"ddd", "055"},
      {"'d' \"mmmm\" h", "d mmmm 9"},
      {"'unterminated", "unterminated"},
      {"à la carte", "à la carte"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatDateTime(c.format, At(9, 5, 7, 45)), c.expected) << c.format;
}

TEST_F(FormatDateTimeTest, NamesAndSeparatorAreCopiedVerbatim) {
  // Sunday comes first, so Thursday 5 August takes the fifth name and month index 7. The names
  // hold format letters and quotes on purpose: a formatter that scanned its own output again would
  // replace them.
  std::array<String, 7> days{"d'dd", "", "", "", "mmmm", "", ""};
  std::array<String, 12> months{};
  months[7] = "yyyy 'h' nn:ss";
  SetLongNames(days, months);
  SetTimeSeparator("\xE6\x99\x82");  // one three-byte character
  EXPECT_EQ(FormatDateTime(kDateLine, At(9, 5, 7)), "mmmm 5 yyyy 'h' nn:ss 1999 - 9時05時07");
  EXPECT_EQ(FormatDateTime("dddd", EncodeDate(1999, 8, 8)), "d'dd");
}

}  // namespace
