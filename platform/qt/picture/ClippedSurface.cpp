/*
 * Turns each line or ellipse into a figure in device pixels and passes it to the callback with its
 * share of the clip.
 */
#include "ClippedSurface.h"

#include "FigurePainting.h"

namespace velmora::platform {

ClippedSurface::ClippedSurface(const QRegion& clip, Draw draw)
    : clip_(clip), draw_(std::move(draw)) {}

void ClippedSurface::Line(TPoint from, TPoint to, const TPen& pen) {
  Hand(CanvasFigure::LineOf(from, to, pen).ScaledBy(scale_));
}

void ClippedSurface::Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) {
  Hand(CanvasFigure::EllipseOf(box, pen, brush).ScaledBy(scale_));
}

void ClippedSurface::Hand(const CanvasFigure& figure) {
  // The cover comes from the scaled figure, so the clip must be in device pixels too.
  draw_(figure, FigureCover(figure) & clip_);
}

}  // namespace velmora::platform
