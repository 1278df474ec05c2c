/*
 * Carries buttons and panels as child windows of a form. The shared template stores each setting
 * and applies it to the window when there is one; SetParent makes the window and replays what was
 * stored. Messages reach the control through the window's user data: its Receive sees them first,
 * and what it declines goes on to the class's own procedure. Sizes are kept in logical pixels and
 * multiplied by the form's scale on their way to the system.
 */
#include "ChildControls.h"

#include "FormFrame.h"
#include "WideText.h"
#include "WindowClass.h"

namespace velmora::platform {

template <class Peer>
ChildControl<Peer>::~ChildControl() {
  // The derived destructors have already called SetParent(nullptr), so no window still uses the
  // font.
  if (font_) DeleteObject(font_);
}

template <class Peer>
void ChildControl<Peer>::SetParent(FormWindow* window) {
  if (window_) {
    frame_->Tips().Forget(window_);
    // Messages sent while the window is being destroyed then find no control and end in
    // DefWindowProcW, not in an object that may itself be on its way out.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    window_ = nullptr;
  }
  frame_ = window ? &FrameOf(*window) : nullptr;
  if (!frame_) return;
  window_ = Make(frame_->Handle());
  // Set before the procedure is replaced, so that Procedure finds its control from the first
  // message on.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  original_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
  // The window was made hidden and without a size. It is shown last, once its place, font and text
  // are set.
  Place();
  ApplyFont();
  SetWindowTextW(window_, caption_.c_str());
  EnableWindow(window_, enabled_);
  frame_->Tips().SetHint(window_, hint_);
  if (visible_) ShowWindow(window_, SW_SHOWNA);
}

template <class Peer>
void ChildControl<Peer>::SetBounds(const TRect& bounds) {
  bounds_ = bounds;
  Place();
}

template <class Peer>
void ChildControl<Peer>::Place() {
  if (!window_) return;
  const int s = Scale();
  // Logical to device pixels: at scale 2, Left 10 and Right 85 give x 20 and width 150.
  MoveWindow(window_, bounds_.Left * s, bounds_.Top * s, (bounds_.Right - bounds_.Left) * s,
             (bounds_.Bottom - bounds_.Top) * s, TRUE);
}

template <class Peer>
void ChildControl<Peer>::SetVisible(bool visible) {
  visible_ = visible;
  if (window_) ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
}

template <class Peer>
void ChildControl<Peer>::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!window_) return;
  // The system would leave no window with the focus: it goes to the form itself, until the
  // window is next activated.
  if (!enabled && Focused()) ::SetFocus(frame_->Handle());
  EnableWindow(window_, enabled);
}

template <class Peer>
void ChildControl<Peer>::SetFocus() {
  if (window_ && focusable_ && enabled_) ::SetFocus(window_);
}

template <class Peer>
void ChildControl<Peer>::SetHint(const String& shown, const String&) {
  hint_ = WideFromUtf8(shown);
  if (window_) frame_->Tips().SetHint(window_, hint_);
}

template <class Peer>
void ChildControl<Peer>::SetFont(const TFont& font) {
  fontSpec_ = font;
  ApplyFont();
}

template <class Peer>
void ChildControl<Peer>::ApplyFont() {
  // The specification is kept, and SetParent calls this again once there is a window.
  if (!window_) return;
  const int s = Scale();
  // A negative height is the characters' own, without internal leading, as LOGFONT takes it.
  HFONT font =
      CreateFontW(fontSpec_.Height * s, 0, 0, 0, (fontSpec_.Style & fsBold) ? FW_BOLD : FW_NORMAL,
                  (fontSpec_.Style & fsItalic) != 0, (fontSpec_.Style & fsUnderline) != 0,
                  (fontSpec_.Style & fsStrikeOut) != 0, static_cast<DWORD>(fontSpec_.Charset),
                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                  DEFAULT_PITCH | FF_DONTCARE, WideFromUtf8(fontSpec_.Name).c_str());
  // The window uses the font without owning it, so the old one may be deleted only after the new
  // one has been handed over.
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  if (font_) DeleteObject(font_);
  font_ = font;
}

template <class Peer>
void ChildControl<Peer>::SetCaption(const String& caption) {
  std::wstring wide = WideFromUtf8(caption);
  if (wide == caption_) return;
  caption_ = std::move(wide);
  if (window_) SetWindowTextW(window_, caption_.c_str());
}

template <class Peer>
int ChildControl<Peer>::Scale() const {
  return frame_ ? frame_->Scale() : 1;
}

template <class Peer>
LRESULT ChildControl<Peer>::CallOriginal(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(original_, window_, message, wParam, lParam);
}

template <class Peer>
LRESULT CALLBACK ChildControl<Peer>::Procedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  // Empty once SetParent has begun to take the window down.
  auto* control = reinterpret_cast<ChildControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!control) return DefWindowProcW(window, message, wParam, lParam);
  LRESULT result = 0;
  if (control->Receive(message, wParam, lParam, result)) return result;
  return control->CallOriginal(message, wParam, lParam);
}

// The template's members are defined in this source file only, so each peer type needs its
// instantiation here for other units to link.
template class ChildControl<ButtonPeer>;
template class ChildControl<PanelPeer>;

HWND ButtonControl::Make(HWND parent) {
  return CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
                         parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

bool ButtonControl::Receive(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // The button's parent gets its click as WM_COMMAND; the form sends it back here as
  // kReflectedCommand, with wParam unchanged.
  if (message == kReflectedCommand && HIWORD(wParam) == BN_CLICKED) {
    clicked_();
    return true;
  }
  // The space bar clicks a button of itself; Enter does so in a dialog box only.
  const bool firstPress = (lParam & (1 << 30)) == 0;
  // Bit 30 of lParam tells that the key was already down, so holding Enter clicks once.
  if (message == WM_KEYDOWN && wParam == VK_RETURN && firstPress) {
    clicked_();
    result = 0;
    return true;
  }
  return false;
}

namespace {

constexpr wchar_t kPanelClass[] = L"TPanelWindow";

void FillColour(HDC dc, const RECT& r, int systemColour) {
  FillRect(dc, &r, GetSysColorBrush(systemColour));
}

// One bevel, `width` lines deep: the lit colour on the top and left edges, the shaded one on
// the bottom and right. Returns the rectangle inside it.
RECT DrawBevel(HDC dc, RECT r, TPanelBevel bevel, int width) {
  if (bevel == bvNone) return r;
  const int lit = bevel == bvRaised ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW;
  const int shaded = bevel == bvRaised ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT;
  // Stops early when the rectangle is used up. A width of 2 on (0, 0, 10, 10) returns (2, 2, 8,
  // 8).
  for (int i = 0; i < width && r.right > r.left && r.bottom > r.top; ++i) {
    FillColour(dc, {r.left, r.top, r.right, r.top + 1}, lit);
    FillColour(dc, {r.left, r.top, r.left + 1, r.bottom}, lit);
    // Drawn after the lit edges, so the shaded colour takes the corners they share.
    FillColour(dc, {r.left, r.bottom - 1, r.right, r.bottom}, shaded);
    FillColour(dc, {r.right - 1, r.top, r.right, r.bottom}, shaded);
    InflateRect(&r, -1, -1);
  }
  return r;
}

}  // namespace

HWND PanelControl::Make(HWND parent) {
  RegisterWindowClass(kPanelClass, DefWindowProcW);
  return CreateWindowExW(0, kPanelClass, L"", WS_CHILD, 0, 0, 0, 0, parent, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

void PanelControl::BevelsChanged() {
  // No erasing is asked for, as Paint fills the whole client area itself.
  if (Hwnd()) InvalidateRect(Hwnd(), nullptr, FALSE);
}

bool PanelControl::Receive(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = ::BeginPaint(Hwnd(), &paint);
      Paint(dc);
      ::EndPaint(Hwnd(), &paint);
      result = 0;
      return true;
    }
    case WM_ERASEBKGND:
      // Nonzero reports the background as erased, which spares a flash before Paint covers it.
      result = 1;
      return true;
    case WM_SETTEXT:
    case WM_SETFONT:
      // The default procedure does not redraw this window's own drawing, hence the invalidation.
      // The paint comes later, when ApplyFont has stored the new font.
      result = CallOriginal(message, wParam, lParam);
      InvalidateRect(Hwnd(), nullptr, FALSE);
      return true;
    case WM_GETFONT:
      // The default procedure keeps no font, so the answer comes from the control.
      result = reinterpret_cast<LRESULT>(Font());
      return true;
    default:
      return false;
  }
}

void PanelControl::Paint(HDC dc) {
  RECT r{};
  GetClientRect(Hwnd(), &r);
  const int width = panel_.BevelWidth * Scale();
  FillColour(dc, r, COLOR_BTNFACE);
  // The inner bevel is drawn in what the outer one leaves; a bevel of bvNone leaves its rectangle
  // whole.
  const RECT inside =
      DrawBevel(dc, DrawBevel(dc, r, panel_.BevelOuter, width), panel_.BevelInner, width);
  RECT text = inside;
  const HGDIOBJ oldFont = SelectObject(dc, Font() ? Font() : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, panel_.Font->Color);
  // Keeps a caption that is too long from running over the bevels.
  IntersectClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
  DrawTextW(dc, CaptionText().c_str(), static_cast<int>(CaptionText().size()), &text,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // A font cannot be deleted while selected into a device context, and ApplyFont may delete this
  // one later.
  SelectObject(dc, oldFont);
}

}  // namespace velmora::platform
