/*
 * Draws lines and filled ellipses into the image with a painter set up anew for each call, then
 * reports the rectangle that may have changed, cut to the image, to the touched handler if there
 * is one.
 */
#include "ImageSurface.h"

#include <QPainter>

QColor ToQColor(TColor color) {
  return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

namespace {

void Prepare(QPainter& painter, const QRegion& clip, const TPen& pen) {
  painter.setClipRegion(clip);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Not-xor works on the pixels already there, so the same line drawn twice restores them.
  painter.setCompositionMode(pen.Mode == pmNotXor ? QPainter::RasterOp_NotSourceXorDestination
                                                  : QPainter::CompositionMode_Source);
  painter.setPen(QPen(ToQColor(pen.Color), pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

}  // namespace

ImageSurface::ImageSurface(QImage& image, QRegion clip, TouchedHandler touched)
    : image_(image), clip_(std::move(clip)), touched_(std::move(touched)) {}

void ImageSurface::Line(TPoint from, TPoint to, const TPen& pen) {
  {
    // The painter has its own block so that it is done with the image before the handler runs.
    QPainter painter(&image_);
    Prepare(painter, clip_, pen);
    painter.drawLine(from.x, from.y, to.x, to.y);
  }
  Touched(QRect(QPoint(from.x, from.y), QPoint(to.x, to.y)).normalized(), pen.Width);
}

void ImageSurface::Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) {
  {
    QPainter painter(&image_);
    Prepare(painter, clip_, pen);
    painter.setBrush(ToQColor(brush.Color));
    painter.drawEllipse(QRectF(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top));
  }
  Touched(QRect(QPoint(box.Left, box.Top), QPoint(box.Right, box.Bottom)).normalized(), pen.Width);
}

void ImageSurface::Touched(const QRect& bounds, int penWidth) {
  if (!touched_) return;
  // Half the pen reaches past the bounds, and two pixels are added to spare: width 5 gives 4.
  const int margin = penWidth / 2 + 2;
  touched_(bounds.adjusted(-margin, -margin, margin, margin) & image_.rect());
}
