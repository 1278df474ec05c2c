#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "MessageBoxOutput.h"
#include "MessageLoop.h"
#include "TimerSchedule.h"

namespace velmora::platform {

// A message loop in virtual time for tests. Its wall clock is set by the test and moves
// with the loop's own time; due timers fire one event at a time, in the order they fall
// due, never more than one pending per timer and late ones not made up; paint requests are
// served when nothing else is due. Installs itself as the loop, the clock and the message
// box output while it lives.
class VirtualLoop final : public MessageLoop, public MessageBoxOutput {
 public:
  VirtualLoop();
  ~VirtualLoop() override;
  VirtualLoop(const VirtualLoop&) = delete;
  VirtualLoop& operator=(const VirtualLoop&) = delete;

  // Wall clock: set without touching the loop's own time.
  void SetLocalTime(TDateTime now);
  std::int64_t Elapsed() const { return nowMs_; }

  // Lets time pass, serving every event that falls due, and the paints when nothing is.
  void Advance(std::int64_t ms);
  // Time passes while the thread is busy: nothing is served.
  void Spend(std::int64_t ms) { nowMs_ += ms; }
  // Serves what is due now, paints included.
  void ServeDue() { Advance(0); }
  // One event at a time, for a test that looks between events: serves the next event due at
  // or before `untilMs` of the loop's own time (see Elapsed), moving the time on to it.
  // False once nothing more is due by then, the time then being `untilMs`.
  bool ServeNextUntil(std::int64_t untilMs);

  // When two timers fall due at the same instant, this one goes first; by default the one
  // started first does.
  void ServeFirst(const TTimer* timer) { servedFirst_ = timer; }
  // The next `count` timer starts are refused, as by a system out of timers.
  void RefuseTimers(int count) { refusals_ = count; }
  bool TimerRunning(const TTimer& timer) const;
  // Milliseconds until the timer falls due, or -1.
  std::int64_t DueIn(const TTimer& timer) const;

  // Called inside ShowMessageBox, with the loop still running: the test may Advance.
  std::function<int(const MessageBoxRequest&)> OnMessageBox;
  const std::vector<MessageBoxRequest>& MessageBoxes() const { return boxes_; }
  int PaintsServed() const { return paintsServed_; }
  bool QuitRequested() const { return quit_; }

  TDateTime LocalNow() const override;
  bool StartTimer(TTimer& timer, unsigned intervalMs) override;
  void StopTimer(TTimer& timer) override;
  void PostPaint(TForm& form) override;
  void CancelPaint(TForm& form) override;
  // Serves events until Quit, for at most a virtual day.
  void Run() override;
  void Quit() override { quit_ = true; }
  int ShowMessageBox(const MessageBoxRequest& request) override;

 private:
  TimerSchedule::Time Now() const { return std::chrono::milliseconds(nowMs_); }
  // The loop's time of the next timer due, if any runs.
  std::optional<std::int64_t> NextDueMs() const;
  bool ServeOne();

  std::int64_t nowMs_ = 0;
  std::int64_t wallOffsetMs_ = 0;
  // No wake-ups to save in virtual time: each timer is served at its own due time.
  TimerSchedule timers_{TimerSchedule::Time::zero()};
  std::vector<TForm*> paints_;
  const TTimer* servedFirst_ = nullptr;
  int refusals_ = 0;
  std::vector<MessageBoxRequest> boxes_;
  int paintsServed_ = 0;
  bool quit_ = false;
};

// Local date and time for the virtual clock.
TDateTime LocalDateTime(int year, int month, int day, int hour, int minute, int second, int ms = 0);

}  // namespace velmora::platform
