#pragma once

#include "SysTypes.h"
#include "Win32Api.h"

namespace velmora::platform {

// The application's own window, which owns its forms: a window of no size that bears the
// task-bar button, titled with the application's title and showing the application icon,
// the resource MAINICON. Minimising a form minimises it, and the system hides the forms it
// owns meanwhile.
class ApplicationWindow final {
 public:
  ApplicationWindow();
  ~ApplicationWindow();
  ApplicationWindow(const ApplicationWindow&) = delete;
  ApplicationWindow& operator=(const ApplicationWindow&) = delete;

  HWND Handle() const { return window_; }
  void SetTitle(const String& title);

 private:
  HWND window_;
};

// Whether the process runs on Wine, which has no task bar for the application's window: there
// it stays hidden, and a form is minimised on its own, as it could not be restored through it.
bool RunningOnWine();

}  // namespace velmora::platform
