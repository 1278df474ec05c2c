#pragma once

#include "Clock.h"
#include "MessageBoxRequest.h"
#include "SysTypes.h"

class TForm;
class TTimer;

namespace velmora::platform {

// Everything that happens in time goes through the loop in use: timers, paint requests,
// modal boxes and the wall clock. Production runs on the backend's event loop; tests on a
// virtual one.
class MessageLoop : public LocalClock {
 public:
  ~MessageLoop() override = default;

  // false when the system refuses a timer.
  virtual bool StartTimer(TTimer& timer, unsigned intervalMs) = 0;
  virtual void StopTimer(TTimer& timer) = 0;

  // Asks for the form's pending paint to be served once nothing else is due.
  virtual void PostPaint(TForm& form) = 0;
  virtual void CancelPaint(TForm& form) = 0;

  virtual void Run() = 0;
  virtual void Quit() = 0;

  // Modal: returns when the box is closed; timers and paints are served meanwhile.
  virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;

  // Throws Exception where none is installed.
  static MessageLoop& Current();
  // nullptr where none is installed: for teardown, which must not throw.
  static MessageLoop* Installed();
  // Also makes the loop the run-time library's clock; nullptr uninstalls.
  static void Install(MessageLoop* loop);
};

}  // namespace velmora::platform
