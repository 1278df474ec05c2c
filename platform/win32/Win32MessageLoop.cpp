#include "Win32MessageLoop.h"

#include <algorithm>

#include "ExtCtrls.h"
#include "FormFrame.h"
#include "Forms.h"
#include "WideText.h"
#include "WindowClass.h"

namespace velmora::platform {

namespace {

constexpr wchar_t kClassName[] = L"TMessageLoopWindow";
constexpr UINT_PTR kWakeTimer = 1;

TimerSchedule::Time Now() {
  return std::chrono::duration_cast<TimerSchedule::Time>(
      std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

Win32MessageLoop::Win32MessageLoop() {
  RegisterWindowClass(kClassName, &Win32MessageLoop::Procedure);
  wake_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(wake_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32MessageLoop::~Win32MessageLoop() {
  SetWindowLongPtrW(wake_, GWLP_USERDATA, 0);
  DestroyWindow(wake_);
}

TDateTime Win32MessageLoop::LocalNow() const { return SystemLocalNow(); }

bool Win32MessageLoop::StartTimer(TTimer& timer, unsigned intervalMs) {
  schedule_.Start(timer, std::chrono::milliseconds(intervalMs), Now());
  if (Rearm()) return true;
  schedule_.Stop(timer);
  return false;
}

void Win32MessageLoop::StopTimer(TTimer& timer) {
  schedule_.Stop(timer);
  Rearm();
}

bool Win32MessageLoop::Rearm() {
  const std::optional<TimerSchedule::Time> first = schedule_.NextDue();
  if (!first) {
    KillTimer(wake_, kWakeTimer);
    return true;
  }
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*first - Now()).count();
  // The system takes no shorter wait than USER_TIMER_MINIMUM.
  const auto ms = static_cast<UINT>(std::max<long long>(wait, USER_TIMER_MINIMUM));
  return SetTimer(wake_, kWakeTimer, ms, nullptr) != 0;
}

// A handler may start or stop timers, or open a modal loop that serves them again: each
// timer's next time is set before its handler runs.
void Win32MessageLoop::ServeTimers() {
  const TimerSchedule::Time now = Now();
  for (const TimerSchedule::Event& event : schedule_.DueBy(now)) {
    if (!schedule_.Take(event, now)) continue;
    Rearm();
    event.timer->Fire();
  }
  Rearm();
}

LRESULT CALLBACK Win32MessageLoop::Procedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  auto* loop = reinterpret_cast<Win32MessageLoop*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (loop && message == WM_TIMER && wParam == kWakeTimer) {
    loop->ServeTimers();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The system sends WM_PAINT to an invalidated window once no other message waits, and drops
// it with the window.
void Win32MessageLoop::PostPaint(TForm&) {}

void Win32MessageLoop::CancelPaint(TForm&) {}

void Win32MessageLoop::Run() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32MessageLoop::Quit() { PostQuitMessage(0); }

std::wstring MessageBoxText(const MessageBoxRequest& request) {
  return request.rawText.empty() ? WideFromUtf8(request.text)
                                 : WideFromCodePage1252(request.rawText);
}

std::wstring MessageBoxCaption(const MessageBoxRequest& request) {
  return request.rawCaption.empty() ? WideFromUtf8(request.caption)
                                    : WideFromCodePage1252(request.rawCaption);
}

int Win32MessageLoop::ShowMessageBox(const MessageBoxRequest& request) {
  // The owner is disabled while its box is open, so it takes no clicks or keys.
  const HWND owner =
      request.owner ? FrameOf(static_cast<TForm*>(request.owner)->Window()).Handle() : nullptr;
  // MessageBoxA would read the text in the system's ANSI code page, which need not be 1252.
  return MessageBoxW(owner, MessageBoxText(request).c_str(), MessageBoxCaption(request).c_str(),
                     request.type);
}

}  // namespace velmora::platform
