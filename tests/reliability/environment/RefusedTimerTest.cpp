#include "FaultedClock.h"

namespace {

using RefusedTimerTest = FaultedClock;

// The system refuses one of the three timer starts of start-up: the error box shows it, the
// window is still made and shown, and FormCreate ends at that point.
TEST_F(RefusedTimerTest, EachStartOfStartUpRefusedInTurn) {
  struct Case {
    const char* start;
    int passing;  // starts granted before the refused one
    bool timer1Runs;
    bool timer3Runs;
    bool formCreateDone;
  };
  const Case cases[] = {
      {"Timer3 from the resource", 0, true, true, true},
      {"Timer1 in FormCreate", 1, false, false, false},
      {"Timer3's restart in FormCreate", 2, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    loop.SetLocalTime(At(41, kStartSecond));
    faults.Fail(FaultyLoop::Fault::TimerStart, "", c.passing);
    const std::size_t boxesBefore = loop.MessageBoxes().size();
    const int paintsBefore = loop.PaintsServed();
    Create();
    ASSERT_EQ(loop.MessageBoxes().size(), boxesBefore + 1);
    EXPECT_EQ(loop.MessageBoxes().back().text, "Not enough timers available");
    EXPECT_EQ(loop.MessageBoxes().back().type, 0x10u);

    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_TRUE(Form1->Visible());
    EXPECT_GT(loop.PaintsServed(), paintsBefore);
    // Steps before the timers have been taken; the hint settings after them have not.
    EXPECT_EQ(Form1->Width, 377);
    EXPECT_EQ(Form1->Button1->Left, 175);
    EXPECT_EQ(loop.TimerRunning(*Form1->Timer1), c.timer1Runs);
    EXPECT_EQ(loop.TimerRunning(*Form1->Timer3), c.timer3Runs);
    EXPECT_EQ(Application->HintPause == 100, c.formCreateDone);
    EXPECT_EQ(Application->HintColor == clAqua, c.formCreateDone);
    if (c.timer1Runs) ExpectTrueTick();

    delete Application;
    Form1 = nullptr;
    ticks = 0;
  }
}

}  // namespace
