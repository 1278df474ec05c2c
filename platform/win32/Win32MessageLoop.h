#pragma once

#include <chrono>

#include "MessageBoxOutput.h"
#include "MessageLoop.h"
#include "TimerSchedule.h"
#include "Win32Api.h"

namespace velmora::platform {

// The production loop on the thread's message queue: GetMessage and DispatchMessage, timers
// woken by one SetTimer of a message-only window, the system's local clock, and the modal
// boxes of both the error box and MessageBoxA, whose own loops dispatch the same messages.
// Paints are the system's: an invalidated window gets WM_PAINT once no other message waits.
class Win32MessageLoop final : public MessageLoop, public MessageBoxOutput {
 public:
  Win32MessageLoop();
  ~Win32MessageLoop() override;
  Win32MessageLoop(const Win32MessageLoop&) = delete;
  Win32MessageLoop& operator=(const Win32MessageLoop&) = delete;

  TDateTime LocalNow() const override;
  bool StartTimer(TTimer& timer, unsigned intervalMs) override;
  void StopTimer(TTimer& timer) override;
  void PostPaint(TForm& form) override;
  void CancelPaint(TForm& form) override;
  void Run() override;
  void Quit() override;
  int ShowMessageBox(const MessageBoxRequest& request) override;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void ServeTimers();
  // false when the system refuses the timer.
  bool Rearm();

  TimerSchedule schedule_{std::chrono::milliseconds(1)};
  HWND wake_ = nullptr;
};

// The text and caption of a message box request as the box shows them: MessageBoxA's code
// page 1252 as it came, whatever the system's ANSI code page; the layer's own as UTF-8.
std::wstring MessageBoxText(const MessageBoxRequest& request);
std::wstring MessageBoxCaption(const MessageBoxRequest& request);

}  // namespace velmora::platform
