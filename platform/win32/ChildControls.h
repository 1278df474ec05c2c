#pragma once

#include <functional>
#include <string>

#include "ControlPeers.h"
#include "ExtCtrls.h"
#include "Win32Api.h"

namespace velmora::platform {

class FormFrame;

// Sent by a form to the control whose WM_COMMAND notification it received.
constexpr UINT kReflectedCommand = WM_APP + 1;

// A control's carrier: a child window of the form's, made when the control is put on a form
// and destroyed when it is taken off. What is set before keeps and is applied then. It
// starts hidden and without a parent.
template <class Peer>
class ChildControl : public Peer {
 public:
  ~ChildControl() override;

  HWND Hwnd() const { return window_; }

  void SetParent(FormWindow* window) override;
  TRect Bounds() const override { return bounds_; }
  void SetBounds(const TRect& bounds) override;
  bool Showing() const override { return window_ && IsWindowVisible(window_); }
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetFocusable(bool focusable) override { focusable_ = focusable; }
  bool Focused() const override { return window_ && GetFocus() == window_; }
  void SetFocus() override;
  void SetHint(const String& shown, const String& description) override;
  void SetFont(const TFont& font) override;
  void SetCaption(const String& caption) override;

 protected:
  // The window's class and style, for a window made on the given parent.
  virtual HWND Make(HWND parent) = 0;
  // The control's own messages; the rest go to the class's procedure.
  virtual bool Receive(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
  const std::wstring& CaptionText() const { return caption_; }
  HFONT Font() const { return font_; }
  // Device pixels to a logical one on the form's screen.
  int Scale() const;
  LRESULT CallOriginal(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Place();
  void ApplyFont();

  FormFrame* frame_ = nullptr;
  HWND window_ = nullptr;
  WNDPROC original_ = nullptr;
  TRect bounds_;
  bool visible_ = false;
  bool enabled_ = true;
  bool focusable_ = false;
  std::wstring caption_;
  std::wstring hint_;
  TFont fontSpec_;
  HFONT font_ = nullptr;
};

// A push button: the mouse, and Enter or the space bar while it has the focus, click it. While
// disabled it takes no mouse input: the system passes the clicks to the form beneath.
class ButtonControl final : public ChildControl<ButtonPeer> {
 public:
  explicit ButtonControl(std::function<void()> clicked) : clicked_(std::move(clicked)) {}
  ~ButtonControl() override { SetParent(nullptr); }

 protected:
  HWND Make(HWND parent) override;
  bool Receive(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  std::function<void()> clicked_;
};

// A panel: the classic raised and lowered bevels in the system's button colours, around a
// centred caption. It takes the clicks on it, so they do not reach the form.
class PanelControl final : public ChildControl<PanelPeer> {
 public:
  explicit PanelControl(const TPanel& panel) : panel_(panel) {}
  ~PanelControl() override { SetParent(nullptr); }
  void BevelsChanged() override;

 protected:
  HWND Make(HWND parent) override;
  bool Receive(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  void Paint(HDC dc);

  const TPanel& panel_;
};

}  // namespace velmora::platform
