#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>
#include <array>

#include "FormatSettings.h"
#include "PanelShown.h"
#include "TestAccess.h"
#include "tests/program/ClockFixture.h"

using velmora::platform::SetLongNames;
using velmora::platform::SetTimeSeparator;
using velmora::platform::WidgetOf;

namespace {

// The clock's own date line with names and separators handed to it as a locale would give
// them, each full of what the date line's pattern and the widgets' markup treat as special.
class BadInputNamesTest : public ClockFixture {
 protected:
  void TearDown() override {
    GetFormatSettingsFor("C");
    ClockFixture::TearDown();
  }
};

TEST_F(BadInputNamesTest, NamesAndSeparatorReachThePanelLiterally) {
  struct Case {
    const char* thursday;
    const char* august;
    const char* separator;
    const char* caption;
  };
  const Case cases[] = {
      {"dddd", "mmmm", ".", "dddd 5 mmmm 1999 - 9.05.07"},
      {"d'dd'", "\"yy\"", ":", "d'dd' 5 \"yy\" 1999 - 9:05:07"},
      {"h:nn", "am/pm", "'", "h:nn 5 am/pm 1999 - 9'05'07"},
      {"'", "\"", "\"", "' 5 \" 1999 - 9\"05\"07"},
      {"<i>", "&x", "&", "<i> 5 &x 1999 - 9&05&07"},
      {"%1 %s", "\\n", "%", "%1 %s 5 \\n 1999 - 9%05%07"},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    std::array<String, 7> days{};
    days[4] = c.thursday;
    std::array<String, 12> months{};
    months[7] = c.august;
    SetLongNames(days, months);
    SetTimeSeparator(c.separator);

    TickAt(LocalDateTime(1999, 8, 5, 9, 5, 7));

    EXPECT_EQ(String(Form1->Panel1->Caption), c.caption);
    const PanelShown shown = ShownBy(*Form1->Panel1);
    EXPECT_EQ(shown.text.toStdString(), c.caption);
    // Drawn as plain text: markup or mnemonics read into it would change its width. The case
    // must fit inside the bevels, or the clipping would.
    const int advance =
        QFontMetrics(WidgetOf(*Form1->Panel1)->font()).horizontalAdvance(shown.text);
    ASSERT_LT(advance, Form1->Panel1->Width - 4 * Form1->Panel1->BevelWidth);
    EXPECT_NEAR(shown.inkWidth, advance, 2);
  }
}

}  // namespace
