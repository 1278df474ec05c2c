/*
 * Draws lines and ellipses with the pen and brush as they stand at each call, on the current
 * paint's surface or, outside a paint, on the one outsidePaint_ supplies.
 */
#include "Graphics.h"

#include <utility>

using velmora::platform::DrawingSurface;

TCanvas::TCanvas(SurfaceSource outsidePaint) : outsidePaint_(std::move(outsidePaint)) {}

DrawingSurface& TCanvas::Target() { return surface_ ? *surface_ : outsidePaint_(); }

void TCanvas::MoveTo(int X, int Y) { penPos_ = {X, Y}; }

void TCanvas::LineTo(int X, int Y) {
  const TPoint to{X, Y};
  if (observer_) observer_->Line(penPos_, to, pen_);
  Target().Line(penPos_, to, pen_);
  // The next line starts here, so successive calls draw a connected path.
  penPos_ = to;
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  const TRect box{X1, Y1, X2, Y2};
  if (observer_) observer_->Ellipse(box, pen_, brush_);
  Target().Ellipse(box, pen_, brush_);
}
