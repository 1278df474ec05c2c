#include <chrono>

#include "BackendFixture.h"
#include "ExtCtrls.h"

namespace {

// The real loop: SetTimer wakes it, each timer fires once a period in the order the periods
// fall due, and Quit ends Run.
TEST_F(BackendTest, TimersFireOnTheSystemsLoopUntilItIsQuit) {
  std::vector<int> fired;
  auto* slow = new TTimer(form);
  auto* fast = new TTimer(form);
  slow->Interval = 130;
  fast->Interval = 50;
  slow->OnTimer = [&](TObject*) { fired.push_back(130); };
  fast->OnTimer = [&](TObject*) {
    fired.push_back(50);
    if (std::count(fired.begin(), fired.end(), 50) == 5) loop.Quit();
  };
  const auto start = std::chrono::steady_clock::now();
  loop.Run();
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(fired, (std::vector<int>{50, 50, 130, 50, 50, 50}));
  EXPECT_GE(took, std::chrono::milliseconds(240));
}

TEST_F(BackendTest, AStoppedTimerFiresNoMore) {
  int fired = 0;
  auto* once = new TTimer(form);
  auto* end = new TTimer(form);
  once->Interval = 20;
  end->Interval = 200;
  once->OnTimer = [&](TObject*) {
    ++fired;
    once->Enabled = false;
  };
  end->OnTimer = [&](TObject*) { loop.Quit(); };
  loop.Run();
  EXPECT_EQ(fired, 1);
}

}  // namespace
