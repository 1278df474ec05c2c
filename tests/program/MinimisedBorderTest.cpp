// The border while the Qt window is minimised and restored.
#include <QApplication>

#include "ClockFixture.h"
#include "PaintedDial.h"

namespace {

// Uses the Qt fixture because the test needs a real window to minimise.
class MinimisedBorderTest : public ClockFixture {
 protected:
  void SetUp() override {
    ClockFixture::SetUp();
    loop.ServeDue();
  }

  // Reports a missing paint as a failure and returns an empty rectangle.
  TRect LastBorder() const {
    const auto dial = PaintedDial::Last(recording.figures);
    EXPECT_TRUE(dial);
    return dial ? dial->Border() : TRect{};
  }
};

TRect Inset(TRect r, int by) { return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }

TEST_F(MinimisedBorderTest, GoesOnAndResetsFromItsRestoredSize) {
  Form1->Show();
  loop.Advance(5000);
  HostOf(*Form1).showMinimized();
  QApplication::processEvents();
  ASSERT_TRUE(HostOf(*Form1).isMinimized());
  // Leaves only paints made while minimised to be read.
  recording.Clear();
  loop.Advance(5000);
  // Five steps before minimising and five after make 10 * 5 = 50.
  EXPECT_EQ(LastBorder(), Inset({10, 10, 361, 360}, 50)) << "minimising is no resize";

  // The window system may report an empty client area for the minimised window.
  HostOf(*Form1).resize(0, 0);
  // Delivers the resize; the form must keep its size.
  QApplication::processEvents();
  EXPECT_EQ(Form1->ClientWidth, 371);
  EXPECT_EQ(Form1->ClientHeight, 370);

  // A size set by the program while minimised does reset the border: 380 - 10 = 370.
  Form1->ClientHeight = 380;
  recording.Clear();
  loop.ServeDue();
  EXPECT_EQ(LastBorder(), (TRect{10, 10, 361, 370}));

  HostOf(*Form1).showNormal();
  QApplication::processEvents();
  recording.Clear();
  loop.Advance(1000);
  // One step of 5 from the reset border, with the height of 380 kept.
  EXPECT_EQ(LastBorder(), (TRect{15, 15, 356, 365})) << "restoring is no resize";
}

}  // namespace
