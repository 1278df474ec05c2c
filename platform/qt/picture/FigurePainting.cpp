#include "FigurePainting.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "QtColour.h"

namespace velmora::platform {

namespace {

QPen PenOf(const QColor& colour, int width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The figure's outline with the pen, and an ellipse's inside with the brush, either of them
// left out.
void Draw(QPainter& painter, const CanvasFigure& figure, const QPen& pen, const QBrush& brush) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(pen);
  painter.setBrush(brush);
  if (figure.kind == CanvasFigure::Kind::Line) {
    painter.drawLine(figure.a.x, figure.a.y, figure.b.x, figure.b.y);
    return;
  }
  painter.drawEllipse(
      QRectF(figure.a.x, figure.a.y, figure.b.x - figure.a.x, figure.b.y - figure.a.y));
}

// Every pixel of the region that Qt's painter marks with the pen or brush becomes
// NOT(colour XOR pixel). Qt hands a raster operation over many rows to a pool of threads,
// whose wake-ups cost more than a few hundred pixels, but does a plain fill on an RGB32 image
// on the painting thread: the marks are such a fill, and the pixels are flipped here.
void NotXor(QImage& image, const QRegion& region, const CanvasFigure& figure, const QPen& pen,
            const QBrush& brush, QRgb colour) {
  const QRect area = region.boundingRect();
  QImage marks(area.size(), QImage::Format_RGB32);
  for (const QRect& r : region)
    for (int y = r.top(); y <= r.bottom(); ++y)
      std::fill_n(reinterpret_cast<QRgb*>(marks.scanLine(y - area.top())) + r.left() - area.left(),
                  r.width(), qRgb(0, 0, 0));
  {
    QPainter painter(&marks);
    painter.translate(-area.topLeft());
    // Unclipped: only the region's marks are read.
    Draw(painter, figure, pen, brush);
  }
  // NOT(colour XOR pixel) is pixel XOR NOT colour: masked by the marks, white on black, that
  // flips the marked pixels and leaves the opaque alpha as it is.
  const QRgb flip = ~colour & RGB_MASK;
  for (const QRect& r : region)
    for (int y = r.top(); y <= r.bottom(); ++y) {
      const QRgb* mark = reinterpret_cast<const QRgb*>(marks.constScanLine(y - area.top())) +
                         (r.left() - area.left());
      QRgb* pixel = reinterpret_cast<QRgb*>(image.scanLine(y)) + r.left();
      for (int x = 0; x < r.width(); ++x) pixel[x] ^= mark[x] & flip;
    }
}

}  // namespace

void PaintFigure(QImage& image, const QRegion& clip, const CanvasFigure& figure) {
  const QPen pen = PenOf(ToQColor(figure.pen.Color), figure.pen.Width);
  const QBrush brush = figure.kind == CanvasFigure::Kind::Ellipse ? QBrush(ToQColor(figure.brush))
                                                                  : QBrush(Qt::NoBrush);
  if (figure.pen.Mode != pmNotXor) {
    QPainter painter(&image);
    painter.setClipRegion(clip);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    Draw(painter, figure, pen, brush);
    return;
  }
  const QRegion region = FigureCover(figure) & clip & image.rect();
  if (region.isEmpty()) return;
  // Qt fills an ellipse's inside and then strokes its outline, each in the pen's mode.
  if (brush.style() != Qt::NoBrush)
    NotXor(image, region, figure, Qt::NoPen, Qt::white, ToQRgb(figure.brush));
  NotXor(image, region, figure, PenOf(Qt::white, figure.pen.Width), Qt::NoBrush,
         ToQRgb(figure.pen.Color));
}

QRect FigureBounds(const CanvasFigure& figure) {
  // Qt draws an ellipse with a pen of one pixel by its own scan, which reaches well past a
  // flat box, and one over a box given right to left or bottom to top somewhere of its own
  // choosing: such an ellipse may touch anything. Wider pens stroke the box's outline.
  if (figure.kind == CanvasFigure::Kind::Ellipse &&
      (figure.pen.Width <= 1 || figure.b.x < figure.a.x || figure.b.y < figure.a.y))
    return QRect(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21);
  // Half the pen's width beyond the line's ends or the box, and a margin for Qt's rounding.
  const int margin = (std::max(figure.pen.Width, 1) + 1) / 2 + 2;
  return QRect(QPoint(figure.a.x, figure.a.y), QPoint(figure.b.x, figure.b.y))
      .normalized()
      .adjusted(-margin, -margin, margin, margin);
}

QRegion FigureCover(const CanvasFigure& figure) {
  const QRect bounds = FigureBounds(figure);
  const double dx = figure.b.x - figure.a.x, dy = figure.b.y - figure.a.y;
  if (figure.kind != CanvasFigure::Kind::Line || dx == 0 || dy == 0) return bounds;
  // A pixel the line touches has its centre within half the pen's width of the segment;
  // the rest is a margin for Qt's rounding.
  const double reach = std::max(figure.pen.Width, 1) / 2.0 + 2;
  const double top = std::min(figure.a.y, figure.b.y), bottom = std::max(figure.a.y, figure.b.y);
  const auto xAt = [&](double y) { return figure.a.x + (y - figure.a.y) * dx / dy; };
  // Thinner bands hug the line closer, in more rectangles for the screen to take.
  constexpr int kBandRows = 32;
  std::vector<QRect> bands;
  for (int y = bounds.top(); y <= bounds.bottom(); y += kBandRows) {
    const int last = std::min(y + kBandRows - 1, bounds.bottom());
    // The part of the segment within reach of the band's rows.
    const double x0 = xAt(std::clamp(y - reach, top, bottom));
    const double x1 = xAt(std::clamp(last + 1 + reach, top, bottom));
    const int left = static_cast<int>(std::floor(std::min(x0, x1) - reach));
    const int right = static_cast<int>(std::ceil(std::max(x0, x1) + reach));
    bands.push_back(QRect(QPoint(left, y), QPoint(right, last)) & bounds);
  }
  // One rectangle a band, top to bottom: a region as it stands.
  QRegion cover;
  cover.setRects(bands.data(), static_cast<int>(bands.size()));
  return cover;
}

}  // namespace velmora::platform
