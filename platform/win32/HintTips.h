#pragma once

#include "Win32Api.h"

#include <string>

namespace velmora::platform {

// The hints of one form: a tool-tip window that shows each window's hint while the mouse
// rests on it, the form's own over its ground, a control's over the control. The
// application's hint settings apply to every form's tips at once.
class HintTips final {
 public:
  explicit HintTips(HWND form);
  ~HintTips();
  HintTips(const HintTips&) = delete;
  HintTips& operator=(const HintTips&) = delete;

  // Empty: the window has no hint.
  void SetHint(HWND window, const std::wstring& text);
  void Forget(HWND window);
  HWND Handle() const { return tip_; }

  static void SetEnabled(bool enabled);
  static void SetColor(TColor color);
  static void SetPause(int milliseconds);

 private:
  void ApplySettings();

  HWND form_;
  HWND tip_;
};

}  // namespace velmora::platform
