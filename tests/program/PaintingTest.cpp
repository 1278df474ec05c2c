#include <QRect>

#include "ClockFixture.h"

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kYellow = qRgb(255, 255, 0);

// Pixel tests drive Timer1 alone, so that no border step and no paint follows the tick
// before the pixels are read.
class PaintingTest : public ClockFixture {
 protected:
  void SetUp() override {
    ClockFixture::SetUp();
    loop.ServeDue();
  }

  void Timer1EventAt(TDateTime time) {
    loop.SetLocalTime(time);
    Form1->Timer1->Fire();
  }

  QRgb At(int x, int y) const { return Pixels().pixel(x, y); }

  QImage Under(const TControl& control) const {
    const TRect r = control.BoundsRect();
    return Pixels().copy(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
  }
};

TEST_F(PaintingTest, FirstPaintShowsTheHandsUpAndNoBorder) {
  EXPECT_EQ(loop.PaintsServed(), 1);
  // The minute and hour hands, 4 pixels wide, under the 2-pixel second hand: blue on blue
  // in not-xor is white.
  EXPECT_EQ(At(183, 150), kBlue);
  EXPECT_EQ(At(184, 150), kWhite);
  EXPECT_EQ(At(185, 150), kWhite);
  EXPECT_EQ(At(186, 150), kBlue);
  // Beyond the minute hand's tip, and the tail: the second hand alone on the ground.
  EXPECT_EQ(At(184, 20), kYellow);
  EXPECT_EQ(At(185, 230), kYellow);
  EXPECT_EQ(At(185, 240), kBlack);
  // The black pen of start-up draws the border black on black.
  for (const auto& [x, y] : {std::pair{100, 10}, {10, 100}, {361, 300}, {300, 360}, {10, 10}})
    EXPECT_EQ(At(x, y), kBlack) << x << ", " << y;
}

TEST_F(PaintingTest, LaterPaintsShowAYellowBorderWithGroundCorners) {
  for (int paint = 2; paint <= 4; ++paint) {
    Form1->Invalidate();
    loop.ServeDue();
    ASSERT_EQ(loop.PaintsServed(), paint);
    for (const auto& [x, y] :
         {std::pair{100, 10}, {100, 6}, {100, 14}, {10, 100}, {361, 300}, {300, 360}})
      EXPECT_EQ(At(x, y), kYellow) << "paint " << paint << " at " << x << ", " << y;
    EXPECT_EQ(At(100, 4), kBlack);
    EXPECT_EQ(At(100, 16), kBlack);
    // Where two strokes overlap the not-xor pen has drawn twice.
    for (const auto& [x, y] : {std::pair{10, 10}, {12, 8}, {361, 10}, {361, 360}, {10, 360}})
      EXPECT_EQ(At(x, y), kBlack) << "paint " << paint << " at " << x << ", " << y;
  }
}

TEST_F(PaintingTest, UpdateInTheSameSecondLeavesTheScreenAsItWas) {
  Timer1EventAt(LocalDateTime(2024, 3, 16, 10, 41, 26, 200));
  const QImage before = Pixels().copy();
  recording.Clear();
  Timer1EventAt(LocalDateTime(2024, 3, 16, 10, 41, 26, 700));
  ASSERT_EQ(recording.Lines().size(), 2u);
  EXPECT_EQ(Pixels(), before);
  Timer1EventAt(LocalDateTime(2024, 3, 16, 10, 41, 27, 200));
  EXPECT_NE(Pixels(), before);
}

TEST_F(PaintingTest, SecondHandCrossingsAreUndoneWhenItMovesOn) {
  // 10:15 puts the minute hand along the 15-second hand, over the mark at three.
  Timer1EventAt(LocalDateTime(2024, 3, 16, 10, 15, 14));
  ASSERT_EQ(At(300, 185), kBlue);
  ASSERT_EQ(At(355, 185), kWhite);
  ASSERT_EQ(At(345, 185), kBlack);
  ASSERT_EQ(At(357, 203), kYellow);

  Timer1EventAt(LocalDateTime(2024, 3, 16, 10, 15, 15));
  EXPECT_EQ(At(300, 185), kWhite);   // the minute hand
  EXPECT_EQ(At(355, 185), kBlue);    // the mark
  EXPECT_EQ(At(345, 185), kYellow);  // the ground
  EXPECT_EQ(At(357, 203), kYellow);

  Timer1EventAt(LocalDateTime(2024, 3, 16, 10, 15, 16));
  EXPECT_EQ(At(300, 185), kBlue);
  EXPECT_EQ(At(355, 185), kWhite);
  EXPECT_EQ(At(345, 185), kBlack);
  EXPECT_EQ(At(357, 203), kBlack);  // the border

  Timer1EventAt(LocalDateTime(2024, 3, 16, 10, 15, 17));
  EXPECT_EQ(At(357, 203), kYellow);
  const QImage updated = Pixels().copy();
  Form1->Repaint();
  EXPECT_EQ(updated, Pixels()) << "the updates left traces a full paint does not have";
}

TEST_F(PaintingTest, NothingIsDrawnUnderTheButtonOrTheShownPanel) {
  const QImage underButton = Under(*Form1->Button1);
  const QImage underPanel = Under(*Form1->Panel1);
  // From 11:58:50 every hand crosses the panel; the minute change brings a full repaint.
  Timer1EventAt(LocalDateTime(2024, 3, 16, 11, 58, 50));
  loop.ServeDue();
  for (int s = 51; s <= 70; ++s) {
    Timer1EventAt(LocalDateTime(2024, 3, 16, 11, 58, 50) + (s - 50) * 1000 / kMsPerDay);
    if (s % 5 == 0) {
      Form1->Invalidate();
      loop.ServeDue();
    }
    EXPECT_EQ(Under(*Form1->Button1), underButton) << s;
    EXPECT_EQ(Under(*Form1->Panel1), underPanel) << s;
  }
  // Hidden, the panel no longer keeps the hands out of its place.
  Form1->Panel1->Visible = false;
  loop.ServeDue();
  const QImage place = Under(*Form1->Panel1);
  bool drawn = false;
  for (int y = 0; y < place.height(); ++y)
    for (int x = 0; x < place.width(); ++x) drawn |= place.pixel(x, y) != kBlack;
  EXPECT_TRUE(drawn);
}

// The button's style leaves its rounded corners to the pixels beneath it.
TEST_F(PaintingTest, TheGroundLiesUnderTheControls) {
  for (const TControl* control :
       {static_cast<TControl*>(Form1->Button1), static_cast<TControl*>(Form1->Panel1)}) {
    const QImage under = Under(*control);
    int other = 0;
    for (int y = 0; y < under.height(); ++y)
      for (int x = 0; x < under.width(); ++x) other += under.pixel(x, y) != kBlack;
    EXPECT_EQ(other, 0) << control->Name << ": first pixel #" << std::hex
                        << (under.pixel(0, 0) & 0xFFFFFF);
  }
}

}  // namespace
