#pragma once

#include "Win32Api.h"

namespace velmora::platform {

// A canvas's figures drawn by GDI on a device context: the pen's width, colour and mode
// (R2_COPYPEN, R2_NOTXORPEN) and the brush's colour applied to each, as the canvas gives
// them. At a whole scale above 1 each figure is the 1x figure with its end points, box and
// pen width scaled.
class GdiSurface final : public DrawingSurface {
 public:
  // Figures go to the context until it is set again; nullptr draws nothing.
  void SetContext(HDC dc, int scale) {
    dc_ = dc;
    scale_ = scale;
  }
  HDC Context() const { return dc_; }

  void Line(TPoint from, TPoint to, const TPen& pen) override;
  void Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) override;

 private:
  HDC dc_ = nullptr;
  int scale_ = 1;
};

// Drawing outside a paint: each figure goes straight onto the window through a context of
// its own (GetDC), which leaves out the child windows of a WS_CLIPCHILDREN window.
class WindowDcSurface final : public DrawingSurface {
 public:
  explicit WindowDcSurface(HWND window) : window_(window) {}
  void SetScale(int scale) { scale_ = scale; }

  void Line(TPoint from, TPoint to, const TPen& pen) override;
  void Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) override;

 private:
  HWND window_;
  int scale_ = 1;
};

}  // namespace velmora::platform
