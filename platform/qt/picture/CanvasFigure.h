#pragma once

#include <algorithm>

#include "Graphics.h"

namespace velmora::platform {

// One figure a canvas drew, with the pen and brush it was drawn with: what a paint is made of.
struct CanvasFigure {
  enum class Kind { Line, Ellipse };
  Kind kind = Kind::Line;
  // A line's two ends, or the corners of an ellipse's box.
  TPoint a;
  TPoint b;
  TPen pen;
  TColor brush = clWhite;

  static CanvasFigure LineOf(TPoint from, TPoint to, const TPen& pen) {
    return {Kind::Line, from, to, pen};
  }
  static CanvasFigure EllipseOf(const TRect& box, const TPen& pen, const TBrush& brush) {
    return {Kind::Ellipse, {box.Left, box.Top}, {box.Right, box.Bottom}, pen, brush.Color};
  }

  // The figure on a device of `scale` pixels to each of the canvas's along each axis: the
  // same figure that much larger about the origin, sampled at the device's pixel centres.
  // A pen of width 0, one pixel wide, stays one canvas pixel wide.
  CanvasFigure ScaledBy(int scale) const {
    if (scale == 1) return *this;
    CanvasFigure device = *this;
    device.a = {a.x * scale, a.y * scale};
    device.b = {b.x * scale, b.y * scale};
    device.pen.Width = std::max(pen.Width, 1) * scale;
    return device;
  }

  friend bool operator==(const CanvasFigure& l, const CanvasFigure& r) {
    return l.kind == r.kind && l.a == r.a && l.b == r.b && l.pen.Width == r.pen.Width &&
           l.pen.Color == r.pen.Color && l.pen.Mode == r.pen.Mode && l.brush == r.brush;
  }
};

}  // namespace velmora::platform
