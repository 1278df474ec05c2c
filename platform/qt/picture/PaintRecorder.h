#pragma once

#include <vector>

#include "CanvasFigure.h"

namespace velmora::platform {

// The surface a paint draws on: it keeps the figures, so that the form can work out which
// pixels the paint really changes before it touches any.
class PaintRecorder final : public DrawingSurface {
 public:
  void Line(TPoint from, TPoint to, const TPen& pen) override {
    figures_.push_back(CanvasFigure::LineOf(from, to, pen));
  }
  void Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) override {
    figures_.push_back(CanvasFigure::EllipseOf(box, pen, brush));
  }
  std::vector<CanvasFigure>& Figures() { return figures_; }

 private:
  std::vector<CanvasFigure> figures_;
};

}  // namespace velmora::platform
