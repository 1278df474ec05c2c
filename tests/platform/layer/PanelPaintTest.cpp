#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "ShownFormFixture.h"
#include "TestAccess.h"

using velmora::platform::WidgetOf;

namespace {

class PanelPaint : public ShownFormFixture {
 protected:
  PanelPaint() {
    form->ClientWidth = 240;
    Place(*panel, 10, 40, 200, 28);
    panel->BevelInner = bvLowered;
    panel->BevelWidth = 4;
    Settle();
  }

  // What the screen shows where the panel lies.
  QImage Shown() const { return Screen(panel->BoundsRect()); }
  // The panel as a repaint of all of it draws it.
  QImage Whole() const {
    return WidgetOf(*panel)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
};

// A new caption is drawn again only inside the bevels; what the screen shows must still be
// the whole panel with the new caption, whether it grows, shrinks, shifts or goes.
TEST_F(PanelPaint, ANewCaptionShowsAsTheWholePanelDrawsIt) {
  const char* const captions[] = {
      "venerdì 18 dicembre 2026 - 9:59:59",
      "venerdì 18 dicembre 2026 - 10:00:00",
      "venerdì 18 dicembre 2026 - 10:00:01",
      "Wednesday 30 September 2026 - 23:59:59 and far more than the panel holds",
      "?",
      "",
  };
  for (const char* caption : captions) {
    SCOPED_TRACE(caption);
    panel->Caption = caption;
    Settle();
    const QImage shown = Shown();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown, Whole());
  }
}

// A new last letter whose tail reaches back under the one before it, and back again.
TEST_F(PanelPaint, ALetterReachingBackShowsAsTheWholePanelDrawsIt) {
  form->ClientHeight = 120;
  panel->Height = 56;
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setItalic(true);
  font.setPixelSize(30);
  WidgetOf(*panel)->setFont(font);
  for (const char* caption : {"xo A", "xo V", "xo A", "xo Y", "xo v", "xo fi", "xo fl", "xo fi"}) {
    SCOPED_TRACE(caption);
    panel->Caption = caption;
    Settle();
    EXPECT_EQ(Shown(), Whole());
  }
}

// Second after second, as the clock sets it: across a change of hour, whose digits widen
// the line, and of year, and in a script that runs right to left.
TEST_F(PanelPaint, TickingCaptionsShowAsTheWholePanelDrawsThem) {
  const QString format = QStringLiteral("dddd d MMMM yyyy - H:mm:ss");
  struct Run {
    QLocale locale;
    QDateTime from;
    int seconds;
    bool italic = false;
  };
  const Run runs[] = {
      {QLocale(QLocale::Italian), QDateTime(QDate(2026, 12, 18), QTime(9, 59, 50)), 15},
      {QLocale(QLocale::Italian), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 57)), 5},
      {QLocale(QLocale::Arabic, QLocale::Egypt), QDateTime(QDate(2026, 12, 18), QTime(21, 30, 58)),
       4},
      // Slanted digits reach back over the glyph before them.
      {QLocale(QLocale::English), QDateTime(QDate(2026, 12, 18), QTime(21, 30, 0)), 12, true},
  };
  for (const Run& run : runs) {
    QFont font = WidgetOf(*panel)->font();
    font.setItalic(run.italic);
    font.setPixelSize(run.italic ? 15 : 8);
    WidgetOf(*panel)->setFont(font);
    for (int second = 0; second < run.seconds; ++second) {
      const QString caption = run.locale.toString(run.from.addSecs(second), format);
      SCOPED_TRACE(caption.toStdString());
      panel->Caption = caption.toStdString();
      Settle();
      EXPECT_EQ(Shown(), Whole());
    }
  }
}

}  // namespace
