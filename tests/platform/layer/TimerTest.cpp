/*
 * Checks when a timer runs, when its events come and what restarts its period, all in virtual
 * time. The loop moves only as a test advances or spends time, so the times recorded by the
 * counting handler can be compared exactly. Assigning a handler is what starts the enabled timer,
 * which is why the tests begin with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExtCtrls.h"
#include "FormFixture.h"

namespace {

// A timer on the form whose events are counted, with the virtual time of each.
class Timers : public FormFixture {
 protected:
  TNotifyEvent Counting() {
    return [this](TObject*) { fired.push_back(loop.Elapsed()); };
  }

  TTimer* const timer = new TTimer(form);
  std::vector<std::int64_t> fired;
};

TEST_F(Timers, DefaultsToEnabledWithASecondAndRunsOnlyWithAHandler) {
  EXPECT_TRUE(timer->Enabled);
  EXPECT_EQ(timer->Interval, 1000u);
  EXPECT_FALSE(loop.TimerRunning(*timer));

  timer->OnTimer = Counting();
  EXPECT_EQ(loop.DueIn(*timer), 1000);
  // Stopping at 2500 leaves the third event, due at 3000, pending when the handler is taken away.
  loop.Advance(2500);
  EXPECT_EQ(fired, (std::vector<std::int64_t>{1000, 2000}));

  timer->OnTimer = TNotifyEvent();
  EXPECT_FALSE(loop.TimerRunning(*timer));
  loop.Advance(2000);
  EXPECT_EQ(fired.size(), 2u);
}

TEST_F(Timers, StopsWhenDisabledOrGivenANullInterval) {
  timer->OnTimer = Counting();
  timer->Enabled = false;
  EXPECT_FALSE(loop.TimerRunning(*timer));
  timer->Enabled = true;
  // The timer is enabled and has a handler here, so the zero interval alone must keep it from
  // running.
  timer->Interval = 0;
  EXPECT_FALSE(loop.TimerRunning(*timer));
  loop.Advance(3000);
  EXPECT_TRUE(fired.empty());
}

TEST_F(Timers, EveryChangeRestartsAFullPeriod) {
  struct Case {
    const char* change;
    // A plain function pointer takes only lambdas without captures, so the timer and the handler
    // are passed in.
    void (*apply)(TTimer&, TNotifyEvent);
    std::int64_t period;
  };
  const Case cases[] = {
      {"off and on",
       [](TTimer& t, TNotifyEvent) {
         t.Enabled = false;
         t.Enabled = true;
       },
       1000},
      {"a new interval", [](TTimer& t, TNotifyEvent) { t.Interval = 700; }, 700},
      {"a handler again", [](TTimer& t, TNotifyEvent h) { t.OnTimer = h; }, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    timer->Interval = 1000;
    // Assigning the handler restarts the period, so each case begins with a full 1000 ms whatever
    // the last one left. After the 600 ms below, 400 would remain; the change must put back the
    // whole period, and the event must come on its last millisecond, not before.
    timer->OnTimer = Counting();
    fired.clear();
    loop.Advance(600);
    const std::int64_t changedAt = loop.Elapsed();
    c.apply(*timer, Counting());
    EXPECT_EQ(loop.DueIn(*timer), c.period);
    loop.Advance(c.period - 1);
    EXPECT_TRUE(fired.empty());
    loop.Advance(1);
    EXPECT_EQ(fired, std::vector<std::int64_t>{changedAt + c.period});
  }
}

TEST_F(Timers, AssigningTheCurrentValueChangesNothing) {
  timer->OnTimer = Counting();
  loop.Advance(600);
  timer->Enabled = true;
  timer->Interval = 1000;
  // 1000 less the 600 gone by: a restart would show 1000 here.
  EXPECT_EQ(loop.DueIn(*timer), 400);
  loop.Advance(400);
  EXPECT_EQ(fired, std::vector<std::int64_t>{1000});
}

// While a handler keeps the thread busy for three and a half periods, one event waits, and
// the ones missed are not made up.
TEST_F(Timers, EventsDoNotPileUpBehindABusyHandler) {
  timer->OnTimer = [this](TObject*) {
    fired.push_back(loop.Elapsed());
    // The handler entered at 1000 returns at 4500. The periods ending at 2000, 3000 and 4000 fall
    // inside it and give one event, at 4500.
    if (fired.size() == 1) loop.Spend(3500);
  };
  loop.Advance(5000);
  EXPECT_EQ(fired, (std::vector<std::int64_t>{1000, 4500}));
}

TEST_F(Timers, TwoTimersDueTogetherComeInTheOrderTheLoopChooses) {
  TTimer* other = new TTimer(form);
  std::string order;
  timer->OnTimer = [&](TObject*) { order += 'A'; };
  other->OnTimer = [&](TObject*) { order += 'B'; };
  struct Case {
    const TTimer* first;
    const char* order;
  };
  // Both timers keep the default interval and got their handlers at the same virtual time, so each
  // advance of 1000 makes both due at once.
  for (const Case c : {Case{nullptr, "AB"}, Case{other, "BA"}, Case{timer, "AB"}}) {
    loop.ServeFirst(c.first);
    order.clear();
    loop.Advance(1000);
    EXPECT_EQ(order, c.order);
  }
}

TEST_F(Timers, ARefusedTimerRaisesOutOfResources) {
  loop.RefuseTimers(1);
  try {
    timer->OnTimer = Counting();
    // Reached only if the assignment did not raise.
    ADD_FAILURE() << "no error";
  } catch (const EOutOfResources& e) {
    EXPECT_STREQ(e.what(), "Not enough timers available");
  }
  EXPECT_FALSE(timer->Running());
  loop.Advance(2000);
  EXPECT_TRUE(fired.empty());

  // Switching off and on asks the loop for a timer again. Since a timer runs only with a handler,
  // success also shows that the handler was kept although its assignment raised.
  timer->Enabled = false;
  timer->Enabled = true;
  EXPECT_TRUE(timer->Running()) << "the system gives timers again";
}

}  // namespace
