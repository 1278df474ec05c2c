#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QSet>
#include <chrono>

#include "MessageBoxOutput.h"
#include "MessageLoop.h"
#include "TimerSchedule.h"

namespace velmora::platform {

// The production loop: Qt's event loop, precise timers, the system's local clock, and the
// modal message boxes of both the error box and MessageBoxA. Paint requests are posted at
// low priority, so they are served once nothing else waits.
//
// The timers share one wake-up: those that fall due within a millisecond of each other
// are served together, in the order they fall due, so two timers of one period started
// together cost the process one wake-up a period instead of two.
class QtMessageLoop final : public QObject, public MessageLoop, public MessageBoxOutput {
  Q_OBJECT

 public:
  TDateTime LocalNow() const override;
  bool StartTimer(TTimer& timer, unsigned intervalMs) override;
  void StopTimer(TTimer& timer) override;
  void PostPaint(TForm& form) override;
  void CancelPaint(TForm& form) override;
  void Run() override;
  void Quit() override;
  int ShowMessageBox(const MessageBoxRequest& request) override;

 protected:
  void timerEvent(QTimerEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void ServeTimers();
  void Rearm();

  // Timers due this close together are served in one wake-up.
  TimerSchedule schedule_{std::chrono::milliseconds(1)};
  QBasicTimer wake_;
  QSet<TForm*> paintsDue_;
  bool paintRequestPosted_ = false;
};

}  // namespace velmora::platform
