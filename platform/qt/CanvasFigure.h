#pragma once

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

  friend bool operator==(const CanvasFigure& l, const CanvasFigure& r) {
    return l.kind == r.kind && l.a == r.a && l.b == r.b && l.pen.Width == r.pen.Width &&
           l.pen.Color == r.pen.Color && l.pen.Mode == r.pen.Mode && l.brush == r.brush;
  }
};

}  // namespace velmora::platform
