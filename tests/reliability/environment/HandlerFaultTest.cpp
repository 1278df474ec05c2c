#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "FaultedClock.h"

namespace {

using Fault = FaultyLoop::Fault;

class HandlerFaultTest;

// A fault in the layer under one handler of the program: it ends that handler only, its text
// is shown in the error box, and the clock goes on.
struct Case {
  const char* handler;
  const char* text;
  // Arms the fault before the form is made, where it strikes at creation.
  std::function<void(HandlerFaultTest&)> beforeCreation;
  // Arms the fault after start-up and brings the event that strikes it.
  std::function<void(HandlerFaultTest&)> strike;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.handler; }

class HandlerFaultTest : public FaultedClock, public testing::WithParamInterface<Case> {};

// Border steps up to the arrival at the button, the 33rd; the spring-back comes with the 34th.
constexpr int kArrival = 33;

const Case kCases[] = {
    // Timer3 from the resource, Timer1 in FormCreate, then Timer3's restart.
    {"FormCreate", "Not enough timers available",
     [](HandlerFaultTest& t) { t.faults.Fail(Fault::TimerStart, "", 2); },
     [](HandlerFaultTest&) {}},
    {"FormPaint", "The drawing device was lost", nullptr,
     [](HandlerFaultTest& t) {
       t.Tick();
       t.canvasFaults.FailNextFigure("The drawing device was lost");
       Form1->Invalidate();
       t.loop.ServeDue();
     }},
    {"FormClick", "The loop cannot be ended", nullptr,
     [](HandlerFaultTest& t) {
       t.Tick();
       t.faults.Fail(Fault::Quit, "The loop cannot be ended");
       t.ClickAt({60, 300});
     }},
    {"Button1Click", "No box can be made", nullptr,
     [](HandlerFaultTest& t) {
       t.Tick();
       t.faults.Fail(Fault::MessageBox, "No box can be made");
       t.ClickAt({185, 185});
     }},
    {"Timer1Timer", "The clock cannot be read", nullptr,
     [](HandlerFaultTest& t) {
       t.Tick();
       t.faults.Fail(Fault::ClockReading, "The clock cannot be read");
       t.Tick();
     }},
    // The one path on which FormResize asks for a paint itself: on a resize of the window
    // the layer has asked already.
    {"Timer2Timer through FormResize", "The paint request was lost", nullptr,
     [](HandlerFaultTest& t) {
       t.TickTo(kArrival);
       t.loop.ServeFirst(Form1->Timer2);
       t.faults.Fail(Fault::PaintRequest, "The paint request was lost");
       t.Tick();
     }},
    // Timer2's start at the arrival.
    {"Timer3Timer", "Not enough timers available", nullptr,
     [](HandlerFaultTest& t) {
       t.TickTo(kArrival - 1);
       t.faults.Fail(Fault::TimerStart, "");
       t.Tick();
     }},
};

TEST_P(HandlerFaultTest, ErrorBoxThenTheClockGoesOn) {
  const Case& c = GetParam();
  if (c.beforeCreation) c.beforeCreation(*this);
  Create();
  c.strike(*this);
  ExpectOneErrorBox(c.text);
  ExpectTrueTick();
  ExpectTrueTick();
  EXPECT_EQ(loop.MessageBoxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EachHandler, HandlerFaultTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string name;
                           for (const char* p = info.param.handler; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

}  // namespace
