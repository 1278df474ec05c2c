/*
 * Checks what one tick does and in which order: Timer1's event brings the picture up to date and
 * then writes the caption, and Timer3's step leads to a full paint after it. The trace pairs
 * figures with the paint count and caption at the moment they were drawn, so DrawnBeforePaint can
 * part the tick's own drawing from the paint that follows. A test reads the shown hand before it
 * clears the trace, because the hand is found in the traced figures.
 */
#include <optional>
#include <ostream>

#include "Clock.h"
#include "FormatSettings.h"
#include "PortableClockFixture.h"
#include "TickTrace.h"

using velmora::platform::InstallLocalClock;
using velmora::platform::LocalClock;

namespace {

// Under pmNotXor a second pass along the same line restores the pixels beneath, so undrawing a
// hand shows up in the trace as one more Line with this pen.
constexpr TPen kSecondHandPen{2, clBlue, pmNotXor};

TDateTime At(int hour, int minute, int second, int ms = 0) {
  return LocalDateTime(2024, 3, 16, hour, minute, second, ms);
}

// The first paint has been served; figures are traced from there on.
class TickTest : public PortableClockFixture {
 protected:
  void SetUp() override {
    PortableClockFixture::SetUp();
    // The trace must observe before ServeDue runs the pending first paint; without that paint in
    // it, ShownSecondHand would find no dial in a test that has not ticked yet.
    Form1->Canvas->SetObserver(&trace);
    loop.ServeDue();
  }

  void TearDown() override {
    // Format settings outlive the form, so the Italian names and Finnish separator one test sets
    // would otherwise reach the captions of the next.
    GetFormatSettingsFor("C");
    PortableClockFixture::TearDown();
  }

  // The second hand the screen shows after the last full paint.
  Figure ShownSecondHand() const {
    const auto dial = PaintedDial::Last(trace.recording.figures);
    EXPECT_TRUE(dial);
    return dial ? dial->second : Figure{};
  }

  static String Caption() { return Form1->Panel1->Caption; }

  TickTrace trace{loop};
};

void ExpectSameLine(const Figure& actual, const Figure& expected, const char* what) {
  EXPECT_EQ(actual.kind, Figure::Kind::Line) << what;
  EXPECT_EQ(actual.from, expected.from) << what;
  EXPECT_EQ(actual.to, expected.to) << what;
}

void ExpectPen(const TPen& pen, const TPen& expected) {
  EXPECT_EQ(pen.Width, expected.Width);
  EXPECT_EQ(pen.Color, expected.Color);
  EXPECT_EQ(pen.Mode, expected.Mode);
}

TEST_F(TickTest, RoadOfOneTick) {
  TickAt(At(10, 41, 26));
  const Figure hand26 = ShownSecondHand();
  const TRect border = PaintedDial::Last(trace.recording.figures)->Border();
  trace.Clear();
  const int paints = loop.PaintsServed();

  TickAt(At(10, 41, 27));

  // The minute is unchanged: Timer1's event undraws the shown hand and draws the new one,
  // outside any paint, before it writes the caption.
  const std::vector<Figure> inTick = trace.DrawnBeforePaint(paints);
  ASSERT_EQ(inTick.size(), 2u);
  ExpectSameLine(inTick[0], hand26, "undrawn hand");
  EXPECT_NE(inTick[1].to, hand26.to);
  for (const Figure& line : inTick) ExpectPen(line.pen, kSecondHandPen);
  for (std::size_t i = 0; i < inTick.size(); ++i)
    EXPECT_EQ(trace.moments[i].caption, "Saturday 16 March 2024 - 10:41:26");
  EXPECT_EQ(Caption(), "Saturday 16 March 2024 - 10:41:27");

  // Timer3's event moves the border 5 pixels in; one full paint follows from the same state.
  EXPECT_EQ(loop.PaintsServed(), paints + 1);
  const auto dial = PaintedDial::Last(trace.recording.figures);
  ASSERT_TRUE(dial);
  EXPECT_EQ(trace.recording.figures.size(), 2 + PaintedDial::kFigures);
  EXPECT_EQ(dial->Border(),
            (TRect{border.Left + 5, border.Top + 5, border.Right - 5, border.Bottom - 5}));
  ExpectSameLine(dial->second, inTick[1], "second hand of the paint");
}

struct PathCase {
  const char* name;
  std::optional<TDateTime> previous;  // the tick before, if any
  TDateTime now;
  bool repaints;
  const char* caption;
};

// Names the case in test output.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class TickPathTest : public TickTest, public testing::WithParamInterface<PathCase> {};

TEST_P(TickPathTest, MinuteDecidesBetweenRepaintAndSecondHand) {
  const PathCase& c = GetParam();
  if (c.previous) TickAt(*c.previous);
  const Figure shown = ShownSecondHand();
  const String captionBefore = Caption();
  trace.Clear();
  const int paints = loop.PaintsServed();

  TickAt(c.now);

  const std::vector<Figure> inTick = trace.DrawnBeforePaint(paints);
  if (c.repaints) {
    // A repaint made inside Timer1's event draws at once and is not counted by PaintsServed, so a
    // whole dial lands in inTick and the paint after it draws a second one.
    EXPECT_EQ(inTick.size(), PaintedDial::kFigures);
    EXPECT_TRUE(PaintedDial::Last(inTick));
  } else {
    ASSERT_EQ(inTick.size(), 2u);
    ExpectSameLine(inTick[0], shown, "undrawn hand");
    EXPECT_EQ(trace.recording.Ellipses().size(), 12u) << "only the paint after draws marks";
  }
  // Timer1's event comes first; Timer3's step follows with a paint of its own.
  EXPECT_EQ(trace.recording.figures.size(), inTick.size() + PaintedDial::kFigures);
  // The picture is brought up to date before the caption is written.
  for (std::size_t i = 0; i < inTick.size(); ++i)
    EXPECT_EQ(trace.moments[i].caption, captionBefore) << "figure " << i;
  EXPECT_EQ(Caption(), c.caption);
}

// Only the minute is compared: 10:41 to 13:41 moves just the second hand inside the tick and
// leaves the hour to the paint after it. With no earlier tick, 10:41:26 repaints although the
// first paint was at 10:41, while 10:00:05 does not: the minute compared against starts at zero,
// not at the painted one.
INSTANTIATE_TEST_SUITE_P(
    Ticks, TickPathTest,
    testing::Values(PathCase{"FirstTickInMinuteZero", std::nullopt, At(10, 0, 5), false,
                             "Saturday 16 March 2024 - 10:00:05"},
                    PathCase{"FirstTickOutsideMinuteZero", std::nullopt, At(10, 41, 26), true,
                             "Saturday 16 March 2024 - 10:41:26"},
                    PathCase{"SameMinute", At(10, 41, 26), At(10, 41, 27), false,
                             "Saturday 16 March 2024 - 10:41:27"},
                    PathCase{"MinuteChange", At(10, 41, 59), At(10, 42, 0), true,
                             "Saturday 16 March 2024 - 10:42:00"},
                    PathCase{"HourChange", At(10, 59, 59), At(11, 0, 0), true,
                             "Saturday 16 March 2024 - 11:00:00"},
                    PathCase{"ClockMovedByWholeHours", At(10, 41, 26), At(13, 41, 27), false,
                             "Saturday 16 March 2024 - 13:41:27"}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST_F(TickTest, DesignTimeCaptionUntilTheFirstTick) {
  EXPECT_EQ(Caption(), "orologiaio@example.org");
  loop.Advance(999);
  EXPECT_EQ(Caption(), "orologiaio@example.org");
  loop.Advance(1);
  EXPECT_EQ(Caption(), "Saturday 16 March 2024 - 10:41:26");
}

TEST_F(TickTest, LateTickMovesTheHandStraightOn) {
  TickAt(At(10, 41, 26));
  const Figure hand26 = ShownSecondHand();
  trace.Clear();
  const int paints = loop.PaintsServed();

  loop.Spend(3400);  // the thread is busy past three ticks
  loop.ServeDue();

  const std::vector<Figure> inTick = trace.DrawnBeforePaint(paints);
  ASSERT_EQ(inTick.size(), 2u) << "one event for the missed periods";
  ExpectSameLine(inTick[0], hand26, "undrawn hand");
  ExpectSameLine(inTick[1], ShownSecondHand(), "new hand");
  EXPECT_EQ(Caption(), "Saturday 16 March 2024 - 10:41:29");
  // Ticks due at 27, 28 and 29 are served as one at 10:41:29.4. The next is due a whole period
  // after that, at 30.4, not 600 ms on at the old beat.
  EXPECT_EQ(loop.DueIn(*Form1->Timer1), 1000);
}

TEST_F(TickTest, TickInTheSameSecondRetracesTheShownHand) {
  TickAt(At(10, 41, 26, 100));
  const Figure shown = ShownSecondHand();
  trace.Clear();
  const int paints = loop.PaintsServed();

  TickAt(At(10, 41, 26, 900));

  const std::vector<Figure> inTick = trace.DrawnBeforePaint(paints);
  ASSERT_EQ(inTick.size(), 2u);
  ExpectSameLine(inTick[0], shown, "undrawn hand");
  // Two passes cancel out: the first takes the hand off and the second puts it back. A single pass
  // would leave it erased.
  ExpectSameLine(inTick[1], shown, "redrawn hand");
  EXPECT_EQ(Caption(), "Saturday 16 March 2024 - 10:41:26");
}

// Each reading of the clock comes one millisecond after the one before it.
class SteppingClock final : public LocalClock {
 public:
  explicit SteppingClock(const LocalClock& base) : base_(base) {}
  // The count is raised after use, so the first reading is the base time itself and the second is
  // 1 ms later, expressed in TDateTime's days.
  TDateTime LocalNow() const override { return base_.LocalNow() + readings_++ / kMsPerDay; }

 private:
  const LocalClock& base_;
  mutable int readings_ = 0;
};

TEST_F(TickTest, CaptionComesFromTheSecondReading) {
  TickAt(At(10, 41, 26));
  const Figure hand26 = ShownSecondHand();
  trace.Clear();
  const int paints = loop.PaintsServed();

  const SteppingClock stepping(loop);
  InstallLocalClock(&stepping);
  // The first reading, 26.999, gives the hand second 26; the second reading, 27.000, gives the
  // caption second 27.
  TickAt(At(10, 41, 26, 999));
  // Put back before the assertions, as one of them may leave the test early, and before stepping
  // goes out of scope while still installed.
  InstallLocalClock(&loop);

  // The hand keeps the first reading's second; the caption has the next one.
  const std::vector<Figure> inTick = trace.DrawnBeforePaint(paints);
  ASSERT_EQ(inTick.size(), 2u);
  ExpectSameLine(inTick[1], hand26, "hand of the first reading");
  EXPECT_EQ(Caption(), "Saturday 16 March 2024 - 10:41:27");
}

TEST_F(TickTest, CaptionIsWrittenWhileThePanelIsHidden) {
  loop.Advance(34000);  // the first spring-back hides the panel
  ASSERT_FALSE(Form1->Panel1->Visible);
  EXPECT_EQ(Caption(), "Saturday 16 March 2024 - 10:41:59");
  // At 10:41:59 only the hand moved; one second more changes the minute and repaints, so both ways
  // through the tick are seen with the panel hidden.
  loop.Advance(1000);
  ASSERT_FALSE(Form1->Panel1->Visible);
  EXPECT_EQ(Caption(), "Saturday 16 March 2024 - 10:42:00");
}

TEST_F(TickTest, NewSeparatorReachesTheNextTickWhileTheNamesStay) {
  GetFormatSettingsFor("it_IT");
  TickAt(At(10, 41, 26));
  EXPECT_EQ(Caption(), "sabato 16 marzo 2024 - 10:41:26");
  // Only the separator changes here, and the caption is built anew in Timer1's event, so it keeps
  // its colons until the next tick and its Italian names after it.
  GetTimeSeparatorFor("fi_FI");
  EXPECT_EQ(Caption(), "sabato 16 marzo 2024 - 10:41:26");
  TickAt(At(10, 41, 27));
  EXPECT_EQ(Caption(), "sabato 16 marzo 2024 - 10.41.27");
}

}  // namespace
