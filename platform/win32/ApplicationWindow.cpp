#include "ApplicationWindow.h"

#include "WideText.h"
#include "WindowClass.h"

namespace velmora::platform {

namespace {

constexpr wchar_t kClassName[] = L"TApplicationWindow";

// Sent to itself: the task-bar button was clicked, and the form last active comes to the front.
constexpr UINT kActivateForm = WM_APP + 1;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The window of no size takes no input of its own: activated from its task-bar button, it
  // passes the activation on to the form, once the system has finished activating it.
  if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
    PostMessageW(window, kActivateForm, 0, 0);
    return 0;
  }
  if (message == kActivateForm) {
    // The form's own box, where one is open and the form is disabled beneath it.
    const HWND form = GetLastActivePopup(window);
    if (form && form != window && IsWindowVisible(form))
      SetForegroundWindow(GetLastActivePopup(form));
    return 0;
  }
  // Closing the task-bar button closes the forms it owns; the main form's close ends the
  // application.
  if (message == WM_CLOSE) {
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND form, LPARAM owner) -> BOOL {
          if (GetWindow(form, GW_OWNER) == reinterpret_cast<HWND>(owner))
            PostMessageW(form, WM_CLOSE, 0, 0);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(window));
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

ApplicationWindow::ApplicationWindow() {
  RegisterWindowClass(kClassName, &Procedure, LoadIconW(GetModuleHandleW(nullptr), L"MAINICON"));
  const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
  const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
  window_ = CreateWindowExW(0, kClassName, L"",
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            x, y, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

ApplicationWindow::~ApplicationWindow() { DestroyWindow(window_); }

void ApplicationWindow::SetTitle(const String& title) {
  SetWindowTextW(window_, WideFromUtf8(title).c_str());
}

bool RunningOnWine() {
  static const bool wine =
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  return wine;
}

}  // namespace velmora::platform
