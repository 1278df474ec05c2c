#pragma once

#include <QObject>
#include <QSet>
#include <unordered_map>

#include "MessageLoop.h"

// The production loop: Qt's event loop, precise timers, the system's local clock. Paint
// requests are posted at low priority, so they are served once nothing else waits.
class QtMessageLoop final : public QObject, public MessageLoop {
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
  std::unordered_map<int, TTimer*> timers_;
  std::unordered_map<TTimer*, int> timerIds_;
  QSet<TForm*> paintsDue_;
  bool paintRequestPosted_ = false;
};
