/*
 * Pins down the dial's pixels by painting the clock at chosen client sizes and times and reading
 * the figures back. A test sets the size or the time, PaintNow() supplies the figures, and
 * PaintedDial::Last() picks out the last full paint to compare with a table. Centre and radius are
 * themselves derived from marks 0 and 3, so a shift in either mark moves the other readings too.
 * Several expected offsets lie on half a pixel, where the last bits of the stored angle decide the
 * rounding; the final test contrasts them with angles kept in double.
 */
#include <cmath>
#include <numbers>

#include "PaintedDial.h"
#include "PortableClockFixture.h"

namespace {

using GeometryTest = PortableClockFixture;

TPoint Offset(TPoint p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

// At radius 175 a mark 30 degrees off an axis has an offset of 175 * 0.5 = 87.5, so the stored
// angle tips it to 87 or 88. At 176 the product is 88, clear of any half, and the set is
// symmetrical.
TEST_F(GeometryTest, MarkOffsetsForBothRadii) {
  struct Case {
    int clientWidth;
    int clientHeight;
    int radius;
    TPoint offsets[12];
  };
  // Only the six-byte angles make the 175 set lopsided (mark 5 at 87 but mark 11 at -87).
  const Case cases[] = {
      {371,
       370,
       175,
       {{175, 0},
        {152, 88},
        {87, 152},
        {0, 175},
        {-88, 152},
        {-152, 87},
        {-175, 0},
        {-152, -87},
        {-87, -152},
        {0, -175},
        {88, -152},
        {152, -87}}},
      {392,
       373,
       176,
       {{176, 0},
        {152, 88},
        {88, 152},
        {0, 176},
        {-88, 152},
        {-152, 88},
        {-176, 0},
        {-152, -88},
        {-88, -152},
        {0, -176},
        {88, -152},
        {152, -88}}},
  };
  for (const Case& c : cases) {
    Form1->ClientWidth = c.clientWidth;
    Form1->ClientHeight = c.clientHeight;
    const auto dial = PaintedDial::Last(PaintNow());
    // Stops the test here, since reading an empty optional below would be undefined.
    ASSERT_TRUE(dial);
    EXPECT_EQ(dial->Radius(), c.radius);
    for (int i = 0; i < 12; ++i) {
      // Offsets are relative to a centre taken from the marks, so mark 0's y and mark 3's x are
      // zero by construction. The absolute position is checked in the next test.
      EXPECT_EQ(dial->MarkOffset(i), c.offsets[i]) << "radius " << c.radius << ", mark " << i;
      EXPECT_EQ(dial->marks[i].pen.Width, 10) << "mark " << i;
      EXPECT_EQ(dial->marks[i].pen.Color, clWhite) << "mark " << i;
      EXPECT_EQ(dial->marks[i].brush.Color, clWhite) << "mark " << i;
    }
  }
}

// The radius is half the shorter side, rounded down, less 10: 373 / 2 - 10 = 176. The expected
// lengths equal 9/10, 7/10 and 3/10 of it with the fraction dropped: 176 gives 158 for the minute
// hand, 123 for the hour hand and 52 for the second hand's tail.
TEST_F(GeometryTest, ClientSizeGivesCentreRadiusAndLengths) {
  struct Case {
    int clientWidth;
    int clientHeight;
    TPoint centre;
    int radius;
    int markHalfSize;
    int minuteLength;
    int hourLength;
    int secondLength;
    int secondTail;
  };
  const Case cases[] = {
      {371, 370, {185, 185}, 175, 4, 157, 122, 175, 52},
      {392, 373, {196, 186}, 176, 4, 158, 123, 176, 52},
      {361, 360, {180, 180}, 170, 4, 153, 119, 170, 51},  // CenterX = CenterY
      {300, 400, {150, 200}, 140, 3, 126, 98, 140, 42},   // the narrow side decides
  };
  for (const Case& c : cases) {
    Form1->ClientWidth = c.clientWidth;
    Form1->ClientHeight = c.clientHeight;
    const auto dial = PaintedDial::Last(PaintNow());
    ASSERT_TRUE(dial);
    const TPoint centre = c.centre;
    SCOPED_TRACE(testing::Message() << c.clientWidth << " x " << c.clientHeight);
    // The centre comes from halving each side as an integer, so 371 gives 185.
    EXPECT_EQ(dial->Centre(), centre);
    EXPECT_EQ(dial->Radius(), c.radius);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(dial->MarkHalfSize(i), c.markHalfSize) << "mark " << i;
    // At 0:00:00, the state at start-up, all three hands point straight up.
    EXPECT_EQ(dial->minute.from, centre);
    // Canvas y grows downwards, so a hand pointing up has a negative offset.
    EXPECT_EQ(dial->minute.to, Offset(centre, 0, -c.minuteLength));
    EXPECT_EQ(dial->hour.from, centre);
    EXPECT_EQ(dial->hour.to, Offset(centre, 0, -c.hourLength));
    // The second hand's stroke starts at its tail, on the far side of the centre, and not at the
    // centre as the other two do.
    EXPECT_EQ(dial->second.from, Offset(centre, 0, c.secondTail));
    EXPECT_EQ(dial->second.to, Offset(centre, 0, -c.secondLength));
  }
}

// At 10 seconds the tip's height is 175 * 0.5 = 87.5 and comes out as 87 upwards, yet at 20
// seconds the same product comes out as 88 downwards.
TEST_F(GeometryTest, SecondHandPositions) {
  struct Case {
    int second;
    TPoint tail;  // from the centre
    TPoint tip;
  };
  const Case cases[] = {
      {0, {0, 52}, {0, -175}},
      {10, {-45, 26}, {152, -87}},
      {15, {-52, 0}, {175, 0}},
      {20, {-45, -26}, {152, 88}},
  };
  for (const Case& c : cases) {
    TickAt(LocalDateTime(2024, 3, 16, 10, 41, c.second));
    const auto dial = PaintedDial::Last(PaintNow());
    ASSERT_TRUE(dial);
    // The table holds for this radius only.
    ASSERT_EQ(dial->Radius(), 175);
    const TPoint centre = dial->Centre();
    EXPECT_EQ(dial->second.from, Offset(centre, c.tail.x, c.tail.y)) << c.second << " s";
    EXPECT_EQ(dial->second.to, Offset(centre, c.tip.x, c.tip.y)) << c.second << " s";
  }
}

// At 10:00 and 22:00 the hour hand of length 123 has a height of 123 * 0.5 = 61.5, a tie that the
// two stored angles settle differently: 62 and 61. At 9:30 and 21:30 the products are clear of a
// half, so both tips agree.
TEST_F(GeometryTest, HourHandMorningAndAfternoon) {
  struct Case {
    int clientWidth;
    int clientHeight;
    int hour;
    int minute;
    TPoint tip;  // from the centre
  };
  // The afternoon angle passes 2 pi; its coarser six-byte form can move the tip a pixel.
  const Case cases[] = {
      {371, 370, 9, 30, {-118, -32}},
      {371, 370, 21, 30, {-118, -32}},
      {392, 373, 10, 0, {-107, -62}},
      {392, 373, 22, 0, {-107, -61}},
  };
  for (const Case& c : cases) {
    Form1->ClientWidth = c.clientWidth;
    Form1->ClientHeight = c.clientHeight;
    // The minute is part of the hour hand's angle, so 9:30 lies midway between two marks.
    TickAt(LocalDateTime(2024, 3, 16, c.hour, c.minute, 0));
    const auto dial = PaintedDial::Last(PaintNow());
    ASSERT_TRUE(dial);
    const TPoint centre = dial->Centre();
    EXPECT_EQ(dial->hour.from, centre) << c.hour << ":" << c.minute;
    EXPECT_EQ(dial->hour.to, Offset(centre, c.tip.x, c.tip.y)) << c.hour << ":" << c.minute;
  }
}

// What the dial would show were the angles kept in double: the figures above tell the two
// apart, so they pin the six-byte step down.
TEST_F(GeometryTest, AnglesKeptInDoubleDrawOtherPixels) {
  // The products are formed in double and rounded with nearbyint, leaving out the six-byte step.
  constexpr double kTwoPi = 2 * std::numbers::pi;
  constexpr int kRadius = 175;
  const double markAngle = (11 * kTwoPi) * (1.0 / 12);
  const TPoint doubleMark11{static_cast<int>(std::nearbyint(std::cos(markAngle) * kRadius)),
                            static_cast<int>(std::nearbyint(std::sin(markAngle) * kRadius))};
  // Ten seconds is 60 degrees, and turning it by 270 to the canvas's zero at three o'clock gives
  // 330, the direction of mark 11. Both double results are therefore the same point.
  const double handAngle = (10 * kTwoPi) * (1.0 / 60) + 3 * std::numbers::pi / 2;
  const TPoint doubleTip10s{static_cast<int>(std::nearbyint(std::cos(handAngle) * kRadius)),
                            static_cast<int>(std::nearbyint(std::sin(handAngle) * kRadius))};

  TickAt(LocalDateTime(2024, 3, 16, 10, 41, 10));
  const auto dial = PaintedDial::Last(PaintNow());
  ASSERT_TRUE(dial);
  const TPoint centre = dial->Centre();
  const TPoint tip10s{dial->second.to.x - centre.x, dial->second.to.y - centre.y};
  // The double result is pinned first, so that the inequality after it compares against a known
  // point, one pixel from the dial's own -87.
  EXPECT_EQ(doubleMark11, (TPoint{152, -88}));
  EXPECT_NE(dial->MarkOffset(11), doubleMark11);
  EXPECT_EQ(doubleTip10s, (TPoint{152, -88}));
  EXPECT_NE(tip10s, doubleTip10s);
}

}  // namespace
