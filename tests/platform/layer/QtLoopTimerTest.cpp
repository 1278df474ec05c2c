#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "ExtCtrls.h"
#include "QtMessageLoop.h"

using velmora::platform::MessageLoop;

namespace {

using Clock = std::chrono::steady_clock;
using velmora::platform::QtMessageLoop;
using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kPeriod = 200ms;

// Timers on Qt's own loop and the real clock. The checks count events rather than time
// them, with margins of a good part of a period, so a slow machine does not fail them.
class QtLoopTimers : public testing::Test {
 protected:
  void SetUp() override { MessageLoop::Install(&loop); }
  void TearDown() override { MessageLoop::Install(nullptr); }

  // Until a handler quits; a loop that stops serving the timer fails the test, not hangs it.
  void Run() {
    QTimer::singleShot(30s, &loop, [this] { loop.Quit(); });
    loop.Run();
  }

  QtMessageLoop loop;
};

// While the handler keeps the thread busy for five periods, one event waits; the other four
// are dropped, so the event after the waiting one comes a whole period later.
TEST_F(QtLoopTimers, AHandlerBusyForSeveralPeriodsIsFollowedByOneEventNotABurst) {
  std::vector<Clock::time_point> fired;
  Clock::time_point busyUntil;
  TTimer timer(nullptr);
  timer.Interval = static_cast<unsigned>(kPeriod.count());
  timer.OnTimer = [&](TObject*) {
    fired.push_back(Clock::now());
    if (fired.size() == 1) {
      std::this_thread::sleep_for(5 * kPeriod);
      busyUntil = Clock::now();
    }
    if (fired.size() == 3) loop.Quit();
  };
  Run();

  ASSERT_GE(fired.size(), 3u);
  const auto soonAfter = std::count_if(fired.begin(), fired.end(), [&](Clock::time_point t) {
    return t >= busyUntil && t < busyUntil + kPeriod * 3 / 4;
  });
  EXPECT_EQ(soonAfter, 1);
}

// Two timers fall due together; the first one's handler runs a modal loop, which serves the
// second. Back in the first wake-up, the second must not be served again for that time.
TEST_F(QtLoopTimers, ATimerServedInsideAModalLoopIsNotServedAgainForTheSameDueTime) {
  int firstFired = 0;
  int secondFired = 0;
  int secondFiredInsideModal = -1;
  int secondFiredBeforeFirstAgain = -1;
  TTimer first(nullptr);
  TTimer second(nullptr);
  first.Interval = static_cast<unsigned>(kPeriod.count());
  second.Interval = static_cast<unsigned>(kPeriod.count());
  first.OnTimer = [&](TObject*) {
    if (++firstFired == 1) {
      QEventLoop modal;
      QTimer::singleShot(kPeriod / 4, &modal, &QEventLoop::quit);
      modal.exec();
      secondFiredInsideModal = secondFired;
    } else {
      secondFiredBeforeFirstAgain = secondFired;
      loop.Quit();
    }
  };
  second.OnTimer = [&](TObject*) { ++secondFired; };
  Run();

  EXPECT_EQ(secondFiredInsideModal, 1);
  EXPECT_EQ(secondFiredBeforeFirstAgain, 1);
}

}  // namespace
