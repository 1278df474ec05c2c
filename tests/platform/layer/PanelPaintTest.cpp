#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "ShownFormFixture.h"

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

  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  // What the screen shows where the panel lies.
  QImage Shown() const {
    const TRect r = panel->BoundsRect();
    return QGuiApplication::primaryScreen()
        ->grabWindow(Window()->winId(), r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  // The panel as a repaint of all of it draws it.
  QImage Whole() const {
    return panel->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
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

}  // namespace
