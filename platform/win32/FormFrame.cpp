/*
 * Gives a form its top-level window. Window messages arrive at Procedure, which finds the frame in
 * the user data, and Handle turns them into calls on the form or leaves them to the system. The
 * form works in logical pixels, and the frame multiplies by a whole scale taken from the window's
 * DPI. The client size last asked for is remembered, and a flag raised around the frame's own
 * resizing keeps those changes from being reported back as the user's.
 */
#include "FormFrame.h"

#include "ApplicationWindow.h"
#include "ChildControls.h"
#include "FormatSettings.h"
#include "Forms.h"
#include "IconFile.h"
#include "Toolkit.h"
#include "WideText.h"
#include "WindowClass.h"

namespace velmora::platform {

namespace {

constexpr wchar_t kClassName[] = L"TFormWindow";
constexpr DWORD kSizingStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFixedStyle = kSizingStyle & ~WS_THICKFRAME;

}  // namespace

// Only whole multiples of 96 DPI scale: 192 gives 2 and 288 gives 3, while 96, 144 and 240 give 1.
int ScaleOfDpi(UINT dpi) {
  return dpi >= 2 * USER_DEFAULT_SCREEN_DPI && dpi % USER_DEFAULT_SCREEN_DPI == 0
             ? static_cast<int>(dpi / USER_DEFAULT_SCREEN_DPI)
             : 1;
}

// The cast is unchecked and relies on the window being a FormFrame.
FormFrame& FrameOf(FormWindow& window) { return static_cast<FormFrame&>(window); }

FormFrame::FormFrame(TForm& form, HWND owner) : form_(form), windowSurface_(nullptr) {
  // Registered with DefWindowProcW, so messages sent during creation do not reach a frame that is
  // still being built; Procedure takes over once the user data is set.
  RegisterWindowClass(kClassName, DefWindowProcW);
  window_ =
      CreateWindowExW(0, kClassName, L"", kSizingStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormFrame::Procedure));
  scale_ = ScaleOfDpi(GetDpiForWindow(window_));
  tips_ = std::make_unique<HintTips>(window_);
  windowSurface_ = WindowDcSurface(window_);
  windowSurface_.SetScale(scale_);
}

FormFrame::~FormFrame() {
  // The tips were made on this window and go before it. Clearing the user data next keeps messages
  // sent during destruction away from the form.
  tips_.reset();
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
  if (bigIcon_) DestroyIcon(bigIcon_);
  if (smallIcon_) DestroyIcon(smallIcon_);
}

void FormFrame::SetTitle(const String& title) {
  SetWindowTextW(window_, WideFromUtf8(title).c_str());
}

void FormFrame::SetHint(const String& hint) { tips_->SetHint(window_, WideFromUtf8(hint)); }

void FormFrame::SetIcon(const String& resource) {
  const std::optional<String> bytes = Toolkit::Current().Resource(resource);
  if (!bytes) return;
  const UINT dpi = GetDpiForWindow(window_);
  HICON big = IconFromFileBytes(*bytes, GetSystemMetricsForDpi(SM_CXICON, dpi));
  HICON small = IconFromFileBytes(*bytes, GetSystemMetricsForDpi(SM_CXSMICON, dpi));
  // Both sizes or neither: a half-made pair is dropped and the current icons stay.
  if (!big || !small) {
    if (big) DestroyIcon(big);
    if (small) DestroyIcon(small);
    return;
  }
  // WM_SETICON does not take ownership, so the frame keeps the handles and destroys the old pair
  // only after the window has the new one.
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  if (bigIcon_) DestroyIcon(bigIcon_);
  if (smallIcon_) DestroyIcon(smallIcon_);
  bigIcon_ = big;
  smallIcon_ = small;
}

// The task bar shows the application's window, titled by the application.
void FormFrame::SetIconName(const String&) {}

void FormFrame::FixFrame() {
  // Without a sizing border the frame is already fixed.
  if ((GetWindowLongW(window_, GWL_STYLE) & WS_THICKFRAME) == 0) return;
  // The style is replaced as a whole, so WS_VISIBLE has to be carried over.
  SetWindowLongW(window_, GWL_STYLE,
                 kFixedStyle | (GetWindowLongW(window_, GWL_STYLE) & WS_VISIBLE));
  // Measured after the style change, since OuterSize reads the style from the window; the client
  // area keeps its size although the border differs.
  const SIZE outer = OuterSize(clientWidth_, clientHeight_);
  sizing_ = true;
  // SWP_FRAMECHANGED makes the system apply the new style to the border.
  SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  sizing_ = false;
}

TPoint FormFrame::Place() const {
  RECT r{};
  GetWindowRect(window_, &r);
  return {r.left, r.top};
}

void FormFrame::Move(TPoint place) {
  SetWindowPos(window_, nullptr, place.x, place.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormFrame::CentreOnScreen(int, int) {
  // The frame as drawn, which the system's metrics decide, is centred on the screen.
  RECT r{};
  GetWindowRect(window_, &r);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& screen = monitor.rcMonitor;
  // On a screen from 0 to 1920, a frame 800 wide gets left = (1920 - 800) / 2 = 560. Adding
  // screen.left keeps this right on a second monitor.
  Move({screen.left + (screen.right - screen.left - (r.right - r.left)) / 2,
        screen.top + (screen.bottom - screen.top - (r.bottom - r.top)) / 2});
}

SIZE FormFrame::OuterSize(int width, int height) const {
  // The client area is placed at the origin and the border grows outwards, so left and top turn
  // negative and the differences give the full size.
  RECT r{0, 0, width * scale_, height * scale_};
  AdjustWindowRectExForDpi(&r, static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongW(window_, GWL_EXSTYLE)),
                           GetDpiForWindow(window_));
  return {r.right - r.left, r.bottom - r.top};
}

void FormFrame::ResizeClient(int width, int height, TColor, bool fixedFrame) {
  // Stored first, because FixFrame sizes the window from these.
  clientWidth_ = width;
  clientHeight_ = height;
  if (fixedFrame) FixFrame();
  RECT client{};
  GetClientRect(window_, &client);
  // Also ends the round trip when the user resizes: Resized tells the form, the form calls back
  // here, and the window already has that size.
  if (client.right == width * scale_ && client.bottom == height * scale_) return;
  const SIZE outer = OuterSize(width, height);
  sizing_ = true;
  SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  sizing_ = false;
}

// The colour is not needed here; the next BeginPaint is given the ground to fill with.
void FormFrame::FillClient(TColor) { InvalidateRect(window_, nullptr, FALSE); }

void FormFrame::Show() {
  // The task-bar button comes with the first form shown. Wine would map the window of no
  // size as a pixel of its own at the screen's centre, and has no task bar to show it on.
  if (const HWND owner = GetWindow(window_, GW_OWNER);
      owner && !IsWindowVisible(owner) && !RunningOnWine())
    ShowWindow(owner, SW_SHOWNOACTIVATE);
  // SW_SHOW would leave a minimised window minimised.
  ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW);
}

void FormFrame::Hide() { ShowWindow(window_, SW_HIDE); }

bool FormFrame::Visible() const { return IsWindowVisible(window_); }

void FormFrame::Invalidate(const TRect& r) {
  const RECT device{r.Left * scale_, r.Top * scale_, r.Right * scale_, r.Bottom * scale_};
  InvalidateRect(window_, &device, FALSE);
}

bool FormFrame::UpdatePending() const { return GetUpdateRect(window_, nullptr, FALSE); }

DrawingSurface& FormFrame::BeginPaint(TColor ground) {
  // The update region is taken and validated first: what the paint's handler invalidates
  // again waits for the next paint.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  // GetDC, unlike the system's BeginPaint, does not clip to the update region, so the region is
  // copied out before validation empties it and selected by hand.
  GetUpdateRgn(window_, region, FALSE);
  ValidateRgn(window_, region);
  paintContext_ = GetDC(window_);
  // The context takes a copy of the region, which is why the original can be deleted below.
  SelectClipRgn(paintContext_, region);
  HBRUSH brush = CreateSolidBrush(ground);
  FillRgn(paintContext_, region, brush);
  DeleteObject(brush);
  DeleteObject(region);
  paintSurface_.SetContext(paintContext_, scale_);
  return paintSurface_;
}

void FormFrame::EndPaint(TColor) {
  // The surface lets go of the context before it is released.
  paintSurface_.SetContext(nullptr, scale_);
  if (paintContext_) ReleaseDC(window_, paintContext_);
  paintContext_ = nullptr;
}

LRESULT CALLBACK FormFrame::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* frame = reinterpret_cast<FormFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return frame ? frame->Handle(message, wParam, lParam)
               : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT FormFrame::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      form_.ServePaint();
      // Whatever the form did not take is no longer to be painted.
      ValidateRect(window_, nullptr);
      return 0;
    case WM_ERASEBKGND:
      // BeginPaint fills the ground itself.
      return 1;
    case WM_SIZE:
      Resized(wParam);
      return 0;
    case WM_LBUTTONDOWN:
      leftPressed_ = true;
      // With the capture, the release arrives here even when the mouse has left the window.
      SetCapture(window_);
      return 0;
    case WM_LBUTTONUP: {
      if (!leftPressed_) return 0;
      leftPressed_ = false;
      ReleaseCapture();
      RECT client{};
      GetClientRect(window_, &client);
      // Captured coordinates can be negative, so each half is read as signed: 0xFFFB is -5, not
      // 65531.
      const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      // A release outside the client area cancels the click.
      if (PtInRect(&client, at)) form_.HostClicked();
      return 0;
    }
    case WM_CAPTURECHANGED:
      // Once the capture is lost, a later release must not count as a click.
      leftPressed_ = false;
      return 0;
    case WM_COMMAND:
      // A control's notification is its own to act on.
      if (lParam) SendMessageW(reinterpret_cast<HWND>(lParam), kReflectedCommand, wParam, 0);
      return 0;
    case WM_CLOSE:
      form_.Close();
      return 0;
    case WM_ACTIVATE: {
      // The default handling comes first, as it puts the focus on the window itself; Activated
      // then moves it on to a control.
      const LRESULT result = DefWindowProcW(window_, message, wParam, lParam);
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) Activated();
      return result;
    }
    case WM_SETTINGCHANGE:
      // Regional settings: the next tick's time separator is read from them again.
      if (lParam && lstrcmpiW(reinterpret_cast<LPCWSTR>(lParam), L"intl") == 0) GetTimeSeparator();
      break;
    case WM_SYSCOMMAND:
      // The system uses the low four bits of wParam for itself, so they are masked off before
      // comparing.
      if ((wParam & 0xFFF0) == SC_MINIMIZE && !RunningOnWine()) {
        if (const HWND owner = GetWindow(window_, GW_OWNER)) {
          // The owner is minimised in the form's place, and the system hides the forms it owns.
          ShowWindow(owner, SW_MINIMIZE);
          return 0;
        }
      }
      break;
    case WM_DPICHANGED:
      DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void FormFrame::Resized(WPARAM kind) {
  // A minimised window keeps its restored size.
  if (sizing_ || kind == SIZE_MINIMIZED) return;
  RECT client{};
  GetClientRect(window_, &client);
  // Whole logical pixels only: at scale 2, a client area 801 wide counts as 400.
  const int width = (client.right - client.left) / scale_;
  const int height = (client.bottom - client.top) / scale_;
  if (width == clientWidth_ && height == clientHeight_) return;
  // The form sizes its client area to this through ResizeClient, where the window has it.
  form_.HostResized(width, height);
}

void FormFrame::Activated() {
  // Activating the window gives the focus to its first control again, also after the control
  // lost it by being disabled.
  const HWND focus = GetFocus();
  // A control that already has the focus keeps it.
  if (focus && focus != window_ && IsChild(window_, focus)) return;
  if (TControl* control = form_.ActiveControl()) control->SetFocus();
}

void FormFrame::DpiChanged(UINT dpi, const RECT& suggested) {
  // Set before the loop, because placing a control reads the scale through the frame.
  scale_ = ScaleOfDpi(dpi);
  windowSurface_.SetScale(scale_);
  for (TControl* control : form_.Controls()) {
    control->Peer().SetBounds(control->BoundsRect());
    control->ParentChanged();
  }
  // Only the suggested position is used. The suggested size follows the DPI, while the scale moves
  // in whole steps: going from 96 to 144 DPI leaves it at 1, so the client area keeps its pixels.
  const SIZE outer = OuterSize(clientWidth_, clientHeight_);
  sizing_ = true;
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, outer.cx, outer.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
  sizing_ = false;
  form_.Invalidate();
}

}  // namespace velmora::platform
