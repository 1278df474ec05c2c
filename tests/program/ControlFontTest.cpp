#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <string>

#include "ClockFixture.h"
#include "FormatSettings.h"
#include "SysUtils.h"

namespace {

// Whatever application-wide state the creation sets (the hint colour and pause among it),
// each control keeps the font its description gives it.
TEST_F(ClockFixture, ControlsKeepTheirDescribedFontsAfterCreation) {
  Form1->Show();
  loop.ServeDue();
  const QFont panel = WidgetOf(*Form1->Panel1)->font();
  EXPECT_EQ(panel.pixelSize(), 8);
  EXPECT_FALSE(panel.bold());
  const QFont button = WidgetOf(*Form1->Button1)->font();
  EXPECT_EQ(button.pixelSize(), 11);
  EXPECT_TRUE(button.bold());
}

// The widest date line of a year in the locale: the longest names with a two-digit day and
// hour, as the panel's own font measures them.
std::string WidestDateLine(const std::string& locale, const QFont& font) {
  GetFormatSettingsFor(locale);
  const QFontMetrics metrics(font);
  std::string widest;
  int widestAdvance = -1;
  for (TDateTime day = EncodeDate(2026, 1, 1); day < EncodeDate(2027, 1, 1); day += 1) {
    const std::string line =
        FormatDateTime("dddd d mmmm yyyy - h:nn:ss", day + EncodeTime(20, 48, 58, 0));
    const int advance = metrics.horizontalAdvance(QString::fromStdString(line));
    if (advance > widestAdvance) {
      widestAdvance = advance;
      widest = line;
    }
  }
  return widest;
}

class DateLineFitTest : public ClockFixture, public testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override {
    GetFormatSettingsFor("en_US");
    ClockFixture::TearDown();
  }
};

// Inside the two 4-pixel bevels, the first and last columns keep the panel's face: the
// centred caption reaches neither end.
TEST_P(DateLineFitTest, WidestLineOfTheYearLeavesTheFaceAtBothEnds) {
  Form1->Show();
  loop.ServeDue();
  QWidget* panel = WidgetOf(*Form1->Panel1);
  const std::string line = WidestDateLine(GetParam(), panel->font());
  Form1->Panel1->Caption = line;
  const QImage shown = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
  constexpr int kBevels = 8;
  const QRgb face = qRgb(192, 192, 192);
  for (const int x : {kBevels, shown.width() - 1 - kBevels}) {
    for (int y = kBevels; y < shown.height() - kBevels; ++y)
      ASSERT_EQ(shown.pixel(x, y), face) << line << ": the caption reaches column " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, DateLineFitTest,
                         testing::Values("it_IT", "en_US", "de_DE", "fi_FI"));

}  // namespace
