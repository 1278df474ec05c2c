/*
 * Keeps a timer's registration with the message loop in step with its three properties. A change
 * to one of them ends in UpdateTimer, which stops the timer and starts it again if it may run; the
 * loop then calls Fire when a period has passed.
 */
#include "ExtCtrls.h"

#include "MessageLoop.h"

using velmora::platform::DispatchEvent;
using velmora::platform::MessageLoop;

TTimer::TTimer(TComponent* AOwner)
    : TComponent(AOwner),
      Enabled([this] { return enabled_; },
              [this](bool v) {
                if (v == enabled_) return;
                enabled_ = v;
                UpdateTimer();
              }),
      Interval([this] { return interval_; },
               [this](unsigned v) {
                 if (v == interval_) return;
                 interval_ = v;
                 UpdateTimer();
               }),
      OnTimer([this] { return onTimer_; },
              [this](const TNotifyEvent& v) {
                // Handlers are not compared, so setting the same one again also restarts the
                // period.
                onTimer_ = v;
                UpdateTimer();
              }) {}

TTimer::~TTimer() {
  // A loop that has gone took its timers with it.
  if (MessageLoop* loop = MessageLoop::Installed(); running_ && loop) loop->StopTimer(*this);
}

void TTimer::UpdateTimer() {
  MessageLoop& loop = MessageLoop::Current();
  if (running_) {
    loop.StopTimer(*this);
    // Cleared before the checks below, so an early return or a throw leaves the timer marked as
    // stopped.
    running_ = false;
  }
  if (!enabled_ || interval_ == 0 || !onTimer_) return;
  if (!loop.StartTimer(*this, interval_)) throw EOutOfResources("Not enough timers available");
  running_ = true;
}

void TTimer::Fire() {
  if (running_) DispatchEvent(onTimer_, this);
}
