/*
 * Simulates the message loop on a millisecond counter that moves only when a test or the loop
 * itself advances it. Advance, Run and ServeNextUntil all work through ServeOne, which fires one
 * due timer or, failing that, serves one paint, and they jump the counter to the next due time
 * when nothing is left. Handlers may come back into the loop while an event is served. Once Quit
 * is called the flag stays set, and these calls serve nothing more.
 */
#include "VirtualLoop.h"

#include <algorithm>
#include <cmath>

#include "ExtCtrls.h"
#include "Forms.h"
#include "SysUtils.h"

namespace velmora::platform {

namespace {
constexpr std::int64_t kMsPerDay = 86'400'000;
}  // namespace

TDateTime LocalDateTime(int year, int month, int day, int hour, int minute, int second, int ms) {
  const TDateTime days = EncodeDate(year, month, day);
  // 13:30:15.250 gives 48,615,250 ms. The time parts are not range-checked, so hour 24 carries
  // into the next day.
  const std::int64_t msOfDay = ((hour * 60LL + minute) * 60 + second) * 1000 + ms;
  return days + static_cast<TDateTime>(msOfDay) / kMsPerDay;
}

VirtualLoop::VirtualLoop() {
  MessageLoop::Install(this);
  MessageBoxOutput::Install(this);
}

VirtualLoop::~VirtualLoop() {
  // Leaves nothing installed. A FaultyLoop around this loop must go first, since its destructor
  // installs this loop again.
  MessageBoxOutput::Install(nullptr);
  MessageLoop::Install(nullptr);
}

void VirtualLoop::SetLocalTime(TDateTime now) {
  // Only the offset changes. Setting day 2 (172,800,000 ms) at 5,000 ms elapsed stores
  // 172,795,000, so at 6,000 the clock reads one second past day 2.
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
  timers_.Start(timer, std::chrono::milliseconds(intervalMs), Now());
  return true;
}

void VirtualLoop::StopTimer(TTimer& timer) { timers_.Stop(timer); }

bool VirtualLoop::TimerRunning(const TTimer& timer) const { return DueIn(timer) >= 0; }

std::int64_t VirtualLoop::DueIn(const TTimer& timer) const {
  const std::optional<TimerSchedule::Time> due = timers_.DueAt(timer);
  if (!due) return -1;
  // An overdue timer, as after Spend, gives 0 and not a negative number, which TimerRunning would
  // take for a stopped timer.
  return std::max<std::int64_t>(
      0, std::chrono::duration_cast<std::chrono::milliseconds>(*due - Now()).count());
}

void VirtualLoop::PostPaint(TForm& form) {
  if (std::find(paints_.begin(), paints_.end(), &form) == paints_.end()) paints_.push_back(&form);
}

void VirtualLoop::CancelPaint(TForm& form) { std::erase(paints_, &form); }

std::optional<std::int64_t> VirtualLoop::NextDueMs() const {
  const std::optional<TimerSchedule::Time> due = timers_.NextDue();
  if (!due) return std::nullopt;
  return std::chrono::duration_cast<std::chrono::milliseconds>(*due).count();
}

// One event: the earliest due timer, else a paint.
bool VirtualLoop::ServeOne() {
  if (const auto due = timers_.DueBy(Now(), servedFirst_); !due.empty()) {
    // Taken before it fires, because the handler may re-enter the loop, for example through a
    // message box whose hook calls Advance.
    timers_.Take(due.front(), Now());
    due.front().timer->Fire();
    return true;
  }
  if (!paints_.empty()) {
    TForm* form = paints_.front();
    // Removed before painting, so a PostPaint made during ServePaint is queued anew and not
    // dropped as a duplicate.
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
    // Serves everything due at the present time before the time moves on.
    while (!quit_ && ServeOne()) {
    }
    if (quit_) return;
    const std::optional<std::int64_t> next = NextDueMs();
    if (!next || *next > until) break;
    nowMs_ = std::max(nowMs_, *next);
  }
  // A nested Advance may already have gone past until; the time must not run backwards.
  nowMs_ = std::max(nowMs_, until);
}

void VirtualLoop::Run() {
  // The limit ends a run in which nothing calls Quit, even if a timer keeps falling due.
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
  const std::optional<std::int64_t> next = NextDueMs();
  if (!next || *next > untilMs) {
    nowMs_ = std::max(nowMs_, untilMs);
    return false;
  }
  // From 100 with a timer due at 250, untilMs 300 moves the time to 250 and serves it, while 200
  // stops at 200 and returns false.
  nowMs_ = std::max(nowMs_, *next);
  return ServeOne();
}

}  // namespace velmora::platform
