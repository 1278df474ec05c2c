#pragma once

#include <memory>

#include "FormWindow.h"
#include "GdiSurface.h"
#include "HintTips.h"
#include "Win32Api.h"

class TForm;

namespace velmora::platform {

// The window that carries a form: an overlapped window with a caption, a system menu and
// minimise and maximise boxes, whose frame is sized by dragging until FixFrame. The screen
// holds its pixels: a paint fills the update region with the form's colour and draws on the
// window itself, and WS_CLIPCHILDREN leaves the controls out of every drawing. Logical
// pixels are 96 dpi's; at a whole multiple of it each is drawn as Scale() device pixels.
class FormFrame final : public FormWindow {
 public:
  // owner: the application's window, which bears the task-bar button, or nullptr.
  FormFrame(TForm& form, HWND owner);
  ~FormFrame() override;
  FormFrame(const FormFrame&) = delete;
  FormFrame& operator=(const FormFrame&) = delete;

  HWND Handle() const { return window_; }
  HintTips& Tips() { return *tips_; }
  int Scale() const { return scale_; }

  void SetTitle(const String& title) override;
  void SetHint(const String& hint) override;
  void SetIcon(const String& resource) override;
  void SetIconName(const String& name) override;
  void FixFrame() override;
  TPoint Place() const override;
  void Move(TPoint place) override;
  void CentreOnScreen(int outerWidth, int outerHeight) override;
  int ClientWidth() const override { return clientWidth_; }
  int ClientHeight() const override { return clientHeight_; }
  void ResizeClient(int width, int height, TColor ground, bool fixedFrame) override;
  void FillClient(TColor ground) override;
  void Show() override;
  void Hide() override;
  bool Visible() const override;
  void Invalidate(const TRect& rect) override;
  bool UpdatePending() const override;
  DrawingSurface& BeginPaint(TColor ground) override;
  void EndPaint(TColor ground) override;
  DrawingSurface& WindowSurface() override { return windowSurface_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Resized(WPARAM kind);
  void Activated();
  void DpiChanged(UINT dpi, const RECT& suggested);
  // The outer size around a logical client size, for the window's style and resolution.
  SIZE OuterSize(int width, int height) const;

  TForm& form_;
  HWND window_;
  std::unique_ptr<HintTips> tips_;
  int scale_ = 1;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  // The window is being sized from here: its size messages are the form's own change.
  bool sizing_ = false;
  bool leftPressed_ = false;
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
  HDC paintContext_ = nullptr;
  GdiSurface paintSurface_;
  WindowDcSurface windowSurface_;
};

// The frame of a form's window, for the backend's own use.
FormFrame& FrameOf(FormWindow& window);

// The device pixels to a logical one at a resolution: its multiple of 96 dpi where that is
// whole, 1 otherwise.
int ScaleOfDpi(UINT dpi);

}  // namespace velmora::platform
