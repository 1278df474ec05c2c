#include "VirtualLoop.h"

#include <algorithm>
#include <cmath>

#include "ExtCtrls.h"
#include "Forms.h"
#include "SysUtils.h"

using velmora::platform::MessageBoxOutput;

namespace {
constexpr std::int64_t kMsPerDay = 86'400'000;
}  // namespace

TDateTime LocalDateTime(int year, int month, int day, int hour, int minute, int second, int ms) {
  const TDateTime days = EncodeDate(year, month, day);
  const std::int64_t msOfDay = ((hour * 60LL + minute) * 60 + second) * 1000 + ms;
  return days + static_cast<TDateTime>(msOfDay) / kMsPerDay;
}

VirtualLoop::VirtualLoop() {
  MessageLoop::Install(this);
  MessageBoxOutput::Install(this);
}

VirtualLoop::~VirtualLoop() {
  MessageBoxOutput::Install(nullptr);
  MessageLoop::Install(nullptr);
}

void VirtualLoop::SetLocalTime(TDateTime now) {
  wallOffsetMs_ = static_cast<std::int64_t>(std::llround(now * kMsPerDay)) - nowMs_;
}

TDateTime VirtualLoop::LocalNow() const {
  const std::int64_t wall = nowMs_ + wallOffsetMs_;
  const std::int64_t days = wall >= 0 ? wall / kMsPerDay : -((-wall + kMsPerDay - 1) / kMsPerDay);
  return static_cast<TDateTime>(days) + static_cast<TDateTime>(wall - days * kMsPerDay) / kMsPerDay;
}

bool VirtualLoop::StartTimer(TTimer& timer, unsigned intervalMs) {
  if (refusals_ > 0) {
    --refusals_;
    return false;
  }
  StopTimer(timer);
  timers_.push_back({&timer, intervalMs, nowMs_ + intervalMs, starts_++});
  return true;
}

void VirtualLoop::StopTimer(TTimer& timer) {
  std::erase_if(timers_, [&](const Timer& t) { return t.timer == &timer; });
}

bool VirtualLoop::TimerRunning(const TTimer& timer) const { return DueIn(timer) >= 0; }

std::int64_t VirtualLoop::DueIn(const TTimer& timer) const {
  for (const Timer& t : timers_)
    if (t.timer == &timer) return std::max<std::int64_t>(0, t.dueMs - nowMs_);
  return -1;
}

void VirtualLoop::PostPaint(TForm& form) {
  if (std::find(paints_.begin(), paints_.end(), &form) == paints_.end()) paints_.push_back(&form);
}

void VirtualLoop::CancelPaint(TForm& form) { std::erase(paints_, &form); }

VirtualLoop::Timer* VirtualLoop::NextDue() {
  Timer* next = nullptr;
  for (Timer& t : timers_) {
    if (!next || t.dueMs < next->dueMs) {
      next = &t;
    } else if (t.dueMs == next->dueMs) {
      const bool first =
          t.timer == servedFirst_ || (next->timer != servedFirst_ && t.started < next->started);
      if (first) next = &t;
    }
  }
  return next;
}

// One event: the earliest due timer, else a paint.
bool VirtualLoop::ServeOne() {
  if (Timer* t = NextDue(); t && t->dueMs <= nowMs_) {
    TTimer* timer = t->timer;
    // The next period follows on from this one; a period missed while busy is dropped.
    t->dueMs += t->intervalMs;
    if (t->dueMs <= nowMs_) t->dueMs = nowMs_ + t->intervalMs;
    timer->Fire();
    return true;
  }
  if (!paints_.empty()) {
    TForm* form = paints_.front();
    paints_.erase(paints_.begin());
    ++paintsServed_;
    form->ServePaint();
    return true;
  }
  return false;
}

void VirtualLoop::Advance(std::int64_t ms) {
  const std::int64_t until = nowMs_ + ms;
  for (;;) {
    while (!quit_ && ServeOne()) {
    }
    if (quit_) return;
    const Timer* next = NextDue();
    if (!next || next->dueMs > until) break;
    nowMs_ = std::max(nowMs_, next->dueMs);
  }
  nowMs_ = std::max(nowMs_, until);
}

void VirtualLoop::Run() {
  const std::int64_t until = nowMs_ + kMsPerDay;
  while (!quit_ && nowMs_ < until) Advance(1000);
}

int VirtualLoop::ShowMessageBox(const MessageBoxRequest& request) {
  boxes_.push_back(request);
  return OnMessageBox ? OnMessageBox(request) : 1;
}

bool VirtualLoop::ServeNextUntil(std::int64_t untilMs) {
  if (quit_) return false;
  if (ServeOne()) return true;
  const Timer* next = NextDue();
  if (!next || next->dueMs > untilMs) {
    nowMs_ = std::max(nowMs_, untilMs);
    return false;
  }
  nowMs_ = std::max(nowMs_, next->dueMs);
  return ServeOne();
}
