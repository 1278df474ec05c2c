#include "GdiSurface.h"

namespace velmora::platform {

namespace {

// The pen and its mode selected into a context for one figure, and put back after it.
class SelectedPen final {
 public:
  SelectedPen(HDC dc, const TPen& pen, int scale)
      : dc_(dc),
        pen_(CreatePen(PS_SOLID, pen.Width * scale, pen.Color)),
        old_(SelectObject(dc, pen_)),
        oldMode_(SetROP2(dc, pen.Mode == pmNotXor ? R2_NOTXORPEN : R2_COPYPEN)) {}
  ~SelectedPen() {
    SetROP2(dc_, oldMode_);
    SelectObject(dc_, old_);
    DeleteObject(pen_);
  }
  SelectedPen(const SelectedPen&) = delete;
  SelectedPen& operator=(const SelectedPen&) = delete;

 private:
  HDC dc_;
  HPEN pen_;
  HGDIOBJ old_;
  int oldMode_;
};

class SelectedBrush final {
 public:
  SelectedBrush(HDC dc, const TBrush& brush)
      : dc_(dc), brush_(CreateSolidBrush(brush.Color)), old_(SelectObject(dc, brush_)) {}
  ~SelectedBrush() {
    SelectObject(dc_, old_);
    DeleteObject(brush_);
  }
  SelectedBrush(const SelectedBrush&) = delete;
  SelectedBrush& operator=(const SelectedBrush&) = delete;

 private:
  HDC dc_;
  HBRUSH brush_;
  HGDIOBJ old_;
};

// A pen w pixels wide on a point covers w rows from w / 2 above it: scaled, the rows of the
// 1x figure become those of its scaled pixels when a pen of odd width moves scale / 2 on.
int Device(int logical, const TPen& pen, int scale) {
  return logical * scale + (pen.Width % 2 == 1 ? scale / 2 : 0);
}

void DrawLine(HDC dc, TPoint from, TPoint to, const TPen& pen, int scale) {
  const SelectedPen selected(dc, pen, scale);
  MoveToEx(dc, Device(from.x, pen, scale), Device(from.y, pen, scale), nullptr);
  LineTo(dc, Device(to.x, pen, scale), Device(to.y, pen, scale));
}

void DrawEllipse(HDC dc, const TRect& box, const TPen& pen, const TBrush& brush, int scale) {
  const SelectedPen selectedPen(dc, pen, scale);
  const SelectedBrush selectedBrush(dc, brush);
  ::Ellipse(dc, Device(box.Left, pen, scale), Device(box.Top, pen, scale),
            Device(box.Right, pen, scale), Device(box.Bottom, pen, scale));
}

// A context of the window's own for one figure.
class WindowContext final {
 public:
  explicit WindowContext(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowContext() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowContext(const WindowContext&) = delete;
  WindowContext& operator=(const WindowContext&) = delete;
  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

}  // namespace

void GdiSurface::Line(TPoint from, TPoint to, const TPen& pen) {
  if (dc_) DrawLine(dc_, from, to, pen, scale_);
}

void GdiSurface::Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) {
  if (dc_) DrawEllipse(dc_, box, pen, brush, scale_);
}

void WindowDcSurface::Line(TPoint from, TPoint to, const TPen& pen) {
  const WindowContext dc(window_);
  if (dc.Get()) DrawLine(dc.Get(), from, to, pen, scale_);
}

void WindowDcSurface::Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) {
  const WindowContext dc(window_);
  if (dc.Get()) DrawEllipse(dc.Get(), box, pen, brush, scale_);
}

}  // namespace velmora::platform
