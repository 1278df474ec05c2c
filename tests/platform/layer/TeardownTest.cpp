#include <gtest/gtest.h>

#include <memory>

#include "ExtCtrls.h"
#include "Forms.h"
#include "VirtualLoop.h"

using velmora::platform::VirtualLoop;

namespace {

// Components freed after the message loop has gone, as at the end of a process that tore
// its loop down first: freeing must not raise, since an exception leaving a destructor
// ends the process.
class Teardown : public testing::Test {
 protected:
  std::unique_ptr<VirtualLoop> loop = std::make_unique<VirtualLoop>();
  std::unique_ptr<TApplication> application = std::make_unique<TApplication>();
};

TEST_F(Teardown, ARunningTimerIsFreedAfterItsLoopHasGone) {
  auto* timer = new TTimer(application.get());
  timer->OnTimer = [](TObject*) {};
  ASSERT_TRUE(loop->TimerRunning(*timer));
  loop.reset();
  EXPECT_NO_THROW(delete timer);
}

TEST_F(Teardown, AFormWithAPaintPendingIsFreedAfterItsLoopHasGone) {
  auto* form = new TForm(application.get());
  new TTimer(form);
  form->ClientWidth = 40;
  form->Invalidate();
  loop.reset();
  EXPECT_NO_THROW(delete form);
}

TEST_F(Teardown, TheApplicationFreesItsFormsAfterTheLoopHasGone) {
  auto* form = new TForm(application.get());
  auto* timer = new TTimer(form);
  timer->OnTimer = [](TObject*) {};
  form->Invalidate();
  loop.reset();
  EXPECT_NO_THROW(application.reset());
}

}  // namespace
