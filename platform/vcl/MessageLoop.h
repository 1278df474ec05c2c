#pragma once

#include "Clock.h"
#include "SysTypes.h"

class TForm;
class TTimer;

struct MessageBoxRequest {
  TForm* owner = nullptr;
  String caption;     // UTF-8
  String text;        // UTF-8, lines broken by '\n'
  String rawCaption;  // as the caller gave them, where they came in another encoding
  String rawText;
  unsigned type = 0;
};

// Everything that happens in time goes through the loop in use: timers, paint requests,
// modal boxes and the wall clock. Production runs on Qt's event loop; tests on a virtual one.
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

  static MessageLoop& Current();
  // Also makes the loop the run-time library's clock; nullptr uninstalls.
  static void Install(MessageLoop* loop);
};
