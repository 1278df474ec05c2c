/*
 * Follows the border through time on a virtual clock, reading it back from the strokes of the last
 * full paint. Run() advances the loop one second at a time and snapshots the border and switches,
 * and the tests compare that trace with figures worked out from steps of five pixels. The
 * recording is emptied before a second is advanced, so a border after entry 0 was painted within
 * its own second. The parameterised suite repeats the cycle with Timer2 or Timer3 served first,
 * because that order decides how long a cycle lasts.
 */
#include <ostream>
#include <vector>

#include "PaintedDial.h"
#include "PortableClockFixture.h"

namespace {

// What one second of running leaves: the border as last painted, and the switches.
struct Second {
  TRect border;
  bool buttonEnabled;
  bool timer2Running;
  bool panelVisible;
};

class BorderTest : public PortableClockFixture {
 protected:
  // Serves what start-up left due, so that a full paint is recorded before a test first calls
  // Now().
  void SetUp() override {
    PortableClockFixture::SetUp();
    loop.ServeDue();
  }

  // A fresh program, for the next case of a table.
  void Restart() {
    // Calls the base fixture directly, which skips the ServeDue() of BorderTest::SetUp: the caller
    // has to serve the first paint itself. The recording is emptied in between so that no paint of
    // the old program can be read as the new one's.
    PortableClockFixture::TearDown();
    recording.Clear();
    PortableClockFixture::SetUp();
  }

  // A function that returns a value cannot use ASSERT_TRUE, so a missing paint is reported as a
  // failure and yields an empty rectangle instead of dereferencing an empty optional.
  Second Now() {
    const auto dial = PaintedDial::Last(recording.figures);
    EXPECT_TRUE(dial);
    return {dial ? dial->Border() : TRect{}, Form1->Button1->Enabled,
            loop.TimerRunning(*Form1->Timer2), Form1->Panel1->Visible};
  }

  // Entry s is the state s seconds from now; entry 0 is the state now.
  std::vector<Second> Run(int seconds) {
    // Entry 0 needs a full paint that is already in the recording.
    std::vector<Second> trace{Now()};
    for (int s = 1; s <= seconds; ++s) {
      recording.Clear();
      loop.Advance(1000);
      trace.push_back(Now());
    }
    return trace;
  }
};

TRect Inset(TRect r, int by) { return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }

// Left and top go from 10 to 175 in 33 steps of 5, while right goes from 361 to 361 - 165 = 196
// and bottom from 360 to 195. At step 32 the left edge is at 170, so nothing has switched yet.
TEST_F(BorderTest, ClosesInUntilTheThirtyThirdStep) {
  const std::vector<Second> trace = Run(33);
  EXPECT_EQ(trace[0].border, (TRect{10, 10, 361, 360}));
  for (int s = 0; s <= 32; ++s) {
    EXPECT_EQ(trace[s].border, Inset({10, 10, 361, 360}, 5 * s)) << s;
    EXPECT_TRUE(trace[s].buttonEnabled) << s;
    EXPECT_FALSE(trace[s].timer2Running) << s;
  }
  EXPECT_EQ(trace[33].border, (TRect{175, 175, 196, 195}));
  EXPECT_FALSE(trace[33].buttonEnabled);
  EXPECT_TRUE(trace[33].timer2Running);
  // The whole interval is still left, so this step started Timer2, which falls due at second 34.
  EXPECT_EQ(loop.DueIn(*Form1->Timer2), 1000);
  EXPECT_TRUE(trace[33].panelVisible);
}

TEST_F(BorderTest, FurtherStepBeforeTheSpringBack) {
  // The arrival served late starts Timer2 late, so Timer3's next tick comes first, alone,
  // and gets its own paint.
  loop.Advance(32000);
  // The step due at 33000 is served at 33200, so Timer2 falls due at 34200, while Timer3 keeps to
  // 34000.
  loop.Spend(1200);
  loop.ServeDue();
  ASSERT_EQ(Now().border, (TRect{175, 175, 196, 195}));
  recording.Clear();
  loop.Advance(800);
  // Left and top are held at 175, while right and bottom take one more step of 5 from 196 and 195.
  EXPECT_EQ(Now().border, (TRect{175, 175, 191, 190}));
  EXPECT_FALSE(Now().buttonEnabled);
  EXPECT_EQ(loop.DueIn(*Form1->Timer2), 200) << "Timer2 is not restarted";

  recording.Clear();
  loop.Advance(200);
  EXPECT_EQ(Now().border, (TRect{10, 10, 361, 360}));
  EXPECT_TRUE(Now().buttonEnabled);
  EXPECT_FALSE(Now().timer2Running);
  EXPECT_FALSE(Now().panelVisible);
}

// With Timer3 first, its step at second 34 is overwritten by the spring-back to 10, and 33 more
// steps are needed: a cycle of 34 seconds. With Timer2 first, Timer3 steps from 10 to 15 in the
// same second, which leaves 32 steps and a cycle of 33.
struct CycleCase {
  const char* name;
  bool timer2First;  // when Timer2 and Timer3 fall due together
  int seconds;       // from one spring-back to the next
  TRect atSpringBack;
};

// Names the case in test output.
void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.name; }

class BorderCycleTest : public BorderTest, public testing::WithParamInterface<CycleCase> {};

TEST_P(BorderCycleTest, CyclesArrivalsAndPanelBlinks) {
  const CycleCase& c = GetParam();
  loop.ServeFirst(c.timer2First ? Form1->Timer2 : Form1->Timer3);
  const int cycles = 4;
  // The trace ends exactly on the fourth spring-back: 34 + 3 * 34 = 136 seconds, or 34 + 3 * 33 =
  // 133.
  const std::vector<Second> trace = Run(34 + (cycles - 1) * c.seconds);

  std::vector<int> arrivals;
  std::vector<int> springBacks;
  for (int s = 1; s < static_cast<int>(trace.size()); ++s) {
    // The spring-back enables the button again a second later, so it is seen disabled once a
    // cycle.
    if (!trace[s].buttonEnabled) arrivals.push_back(s);
    if (trace[s].panelVisible != trace[s - 1].panelVisible) springBacks.push_back(s);
  }
  std::vector<int> expectedArrivals;
  std::vector<int> expectedSpringBacks;
  for (int k = 0; k < cycles; ++k) {
    expectedArrivals.push_back(33 + k * c.seconds);
    expectedSpringBacks.push_back(34 + k * c.seconds);
  }
  EXPECT_EQ(arrivals, expectedArrivals);
  EXPECT_EQ(springBacks, expectedSpringBacks);
  for (int k = 0; k < cycles; ++k) {
    // Indexing by the expected seconds stays within the trace even when the seconds found are
    // wrong.
    const Second& back = trace[expectedSpringBacks[k]];
    EXPECT_EQ(back.border, c.atSpringBack) << "spring-back " << k;
    EXPECT_EQ(back.panelVisible, k % 2 == 1) << "the first spring-back hides the panel";
    EXPECT_EQ(trace[expectedArrivals[k]].border.Left, 175);
    EXPECT_EQ(trace[expectedArrivals[k]].border.Top, 175);
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, BorderCycleTest,
                         testing::Values(CycleCase{"Timer3First", false, 34, {10, 10, 361, 360}},
                                         CycleCase{"Timer2First", true, 33, {15, 15, 356, 355}}),
                         [](const testing::TestParamInfo<CycleCase>& info) {
                           return info.param.name;
                         });

TEST_F(BorderTest, ResizeResetsInEitherState) {
  struct Case {
    const char* state;
    int secondsBefore;
    bool arrived;
    int clientWidth;
    int clientHeight;
  };
  const Case cases[] = {
      {"closing", 10, false, 400, 380},
      {"arrived", 33, true, 400, 380},
      {"closing, maximised", 5, false, 800, 560},
      {"closing, second cycle", 40, false, 400, 380},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Restart();
    loop.ServeDue();
    loop.Advance(c.secondsBefore * 1000);
    ASSERT_EQ(loop.TimerRunning(*Form1->Timer2), c.arrived);
    ASSERT_EQ(Form1->Button1->Enabled, !c.arrived);
    const bool panel = Form1->Panel1->Visible;
    const int paints = loop.PaintsServed();

    // Both sizes change before anything is served, and together they may cost only one paint.
    Form1->ClientWidth = c.clientWidth;
    Form1->ClientHeight = c.clientHeight;
    recording.Clear();
    loop.ServeDue();
    EXPECT_EQ(loop.PaintsServed(), paints + 1);
    const TRect reset{10, 10, c.clientWidth - 10, c.clientHeight - 10};
    EXPECT_EQ(Now().border, reset);
    EXPECT_TRUE(Now().buttonEnabled);
    // The reset enables the button but leaves a running Timer2 alone.
    EXPECT_EQ(Now().timer2Running, c.arrived);
    EXPECT_EQ(Now().panelVisible, panel);

    const std::vector<Second> trace = Run(34);
    // Timer2 and Timer3 fall due in the same second here. The border is exactly the reset one, not
    // 5 further in, so the spring-back comes after the step.
    if (c.arrived) {
      // The running Timer2 springs the border back once more and toggles the panel.
      EXPECT_EQ(trace[1].border, reset);
      EXPECT_EQ(trace[1].panelVisible, !panel);
      EXPECT_FALSE(trace[1].timer2Running);
    } else {
      EXPECT_TRUE(trace[32].buttonEnabled);
      EXPECT_FALSE(trace[33].buttonEnabled);
      // 165 is 33 steps of 5: a client width of 400 resets the right edge to 390, which arrives at
      // 225.
      EXPECT_EQ(trace[33].border, (TRect{175, 175, reset.Right - 165, reset.Bottom - 165}));
      EXPECT_EQ(trace[34].border, reset);
    }
  }
}

// The left edge reaching the button's Left disables it, and the top edge reaching its Top starts
// Timer2. An edge takes (150 - 10) / 5 = 28 steps to 150 and 33 to 175, so in the second case the
// run ends at 28, before the left edge arrives.
TEST_F(BorderTest, ButtonWhoseLeftAndTopDiffer) {
  struct Case {
    int left;
    int top;
    int disabledAt;  // -1: not within the run
    int timer2At;
  };
  const Case cases[] = {{150, 175, 28, 33}, {175, 150, -1, 28}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "button at " << c.left << ", " << c.top);
    Restart();
    Form1->Button1->Left = c.left;
    Form1->Button1->Top = c.top;
    loop.ServeDue();

    const std::vector<Second> trace = Run(c.timer2At);
    int disabledAt = -1;
    int timer2At = -1;
    // Running backwards leaves the earliest second in each variable.
    for (int s = static_cast<int>(trace.size()) - 1; s >= 0; --s) {
      if (!trace[s].buttonEnabled) disabledAt = s;
      if (trace[s].timer2Running) timer2At = s;
    }
    EXPECT_EQ(disabledAt, c.disabledAt);
    EXPECT_EQ(timer2At, c.timer2At);
    // Each edge is held where it met the button.
    const int step = 10 + 5 * c.timer2At;
    // At second 33 the step is 175, so the left edge is held at 150; at second 28 it is 150, still
    // short of 175.
    EXPECT_EQ(trace[c.timer2At].border.Left, std::min(step, c.left));
    EXPECT_EQ(trace[c.timer2At].border.Top, c.top);
  }
}

}  // namespace
