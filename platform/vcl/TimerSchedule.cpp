/*
 * Keeps one entry per running timer. DueBy hands out copies of the due events, and Take checks
 * each copy against the list, so handlers may change the list in between.
 */
#include "TimerSchedule.h"

#include <algorithm>

namespace velmora::platform {

void TimerSchedule::Start(TTimer& timer, Time interval, Time now) {
  // Removes the old entry; the new start number makes events copied before a restart fail in Take.
  Stop(timer);
  running_.push_back({&timer, interval, now + interval, starts_++});
}

void TimerSchedule::Stop(const TTimer& timer) {
  std::erase_if(running_, [&](const Running& r) { return r.timer == &timer; });
}

std::optional<TimerSchedule::Time> TimerSchedule::DueAt(const TTimer& timer) const {
  for (const Running& r : running_)
    if (r.timer == &timer) return r.due;
  return std::nullopt;
}

std::optional<TimerSchedule::Time> TimerSchedule::NextDue() const {
  std::optional<Time> next;
  for (const Running& r : running_)
    if (!next || r.due < *next) next = r.due;
  return next;
}

std::vector<TimerSchedule::Event> TimerSchedule::DueBy(Time now, const TTimer* first) const {
  std::vector<Event> due;
  for (const Running& r : running_)
    if (r.due <= now + together_) due.push_back({r.timer, r.due, r.start});
  std::sort(due.begin(), due.end(), [first](const Event& a, const Event& b) {
    if (a.due != b.due) return a.due < b.due;
    if ((a.timer == first) != (b.timer == first)) return a.timer == first;
    return a.start < b.start;
  });
  return due;
}

bool TimerSchedule::Take(const Event& event, Time now) {
  const auto it = std::find_if(running_.begin(), running_.end(), [&](const Running& r) {
    return r.timer == event.timer && r.start == event.start && r.due == event.due;
  });
  if (it == running_.end()) return false;
  // The next one follows on from this one, unless whole periods were missed: then it falls
  // a whole interval after now.
  it->due += it->interval;
  // With a 100 ms interval and an event due at 200 ms, taking it at 230 gives 300; taking it at
  // 350 gives 450.
  if (it->due <= now) it->due = now + it->interval;
  return true;
}

}  // namespace velmora::platform
