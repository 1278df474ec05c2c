#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

class TTimer;

namespace velmora::platform {

// When each running timer falls due: the rules both message loops keep. A start, or a
// restart, begins a whole period. The events due by a time come in the order they fall due,
// those due at one instant in the order their timers were started. A timer has at most one
// event waiting, and periods missed while the thread was busy are dropped, not made up.
class TimerSchedule final {
 public:
  // Time since an origin of the loop's choosing.
  using Time = std::chrono::nanoseconds;

  // Timers due up to `together` after a time count as due then, so that they share one
  // wake-up.
  explicit TimerSchedule(Time together) : together_(together) {}

  void Start(TTimer& timer, Time interval, Time now);
  void Stop(const TTimer& timer);
  std::optional<Time> DueAt(const TTimer& timer) const;
  std::optional<Time> NextDue() const;

  struct Event {
    TTimer* timer = nullptr;
    Time due{};
    std::uint64_t start = 0;
  };
  // Due by `now`, in the order to serve them; `first` goes ahead of any due at its instant.
  std::vector<Event> DueBy(Time now, const TTimer* first = nullptr) const;
  // Moves the timer on to its next due time, to be called just before its handler runs:
  // handlers may stop or restart timers, or serve them again from a modal loop. False when
  // the event no longer stands: its timer was stopped, restarted or served meanwhile.
  bool Take(const Event& event, Time now);

 private:
  struct Running {
    TTimer* timer = nullptr;
    Time interval{};
    Time due{};
    std::uint64_t start = 0;
  };

  Time together_{};
  std::vector<Running> running_;
  std::uint64_t starts_ = 0;
};

}  // namespace velmora::platform
