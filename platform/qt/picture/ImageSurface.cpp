/*
 * Turns lines and ellipses into figures scaled to device pixels, paints each within the clip, then
 * reports it to the callback if one was given.
 */
#include "ImageSurface.h"

#include "FigurePainting.h"

namespace velmora::platform {

ImageSurface::ImageSurface(QImage& image, const QRegion& clip, Touched touched)
    : image_(image), clip_(clip), touched_(std::move(touched)) {}

void ImageSurface::Line(TPoint from, TPoint to, const TPen& pen) {
  Draw(CanvasFigure::LineOf(from, to, pen).ScaledBy(scale_));
}

void ImageSurface::Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) {
  Draw(CanvasFigure::EllipseOf(box, pen, brush).ScaledBy(scale_));
}

void ImageSurface::Draw(const CanvasFigure& figure) {
  const QRegion touched = FigureCover(figure) & clip_;
  if (!touched.isEmpty()) PaintFigure(image_, touched, figure);
  // Told even when the touched region is empty, so a figure clipped away entirely is still
  // reported.
  if (touched_) touched_(figure, touched);
}

}  // namespace velmora::platform
