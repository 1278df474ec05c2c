#include "FigurePainting.h"

#include <algorithm>
#include <cmath>

#include "QtColour.h"

namespace velmora::platform {

void PaintFigure(QPainter& painter, const CanvasFigure& figure) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setCompositionMode(figure.pen.Mode == pmNotXor
                                 ? QPainter::RasterOp_NotSourceXorDestination
                                 : QPainter::CompositionMode_Source);
  painter.setPen(QPen(ToQColor(figure.pen.Color), figure.pen.Width, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
  if (figure.kind == CanvasFigure::Kind::Line) {
    painter.drawLine(figure.a.x, figure.a.y, figure.b.x, figure.b.y);
    return;
  }
  painter.setBrush(ToQColor(figure.brush));
  painter.drawEllipse(
      QRectF(figure.a.x, figure.a.y, figure.b.x - figure.a.x, figure.b.y - figure.a.y));
}

QRect FigureBounds(const CanvasFigure& figure) {
  // Qt draws an ellipse with a pen of one pixel by its own scan, which reaches well past a
  // flat box, and one over a box given right to left or bottom to top somewhere of its own
  // choosing: such an ellipse may touch anything. Wider pens stroke the box's outline.
  if (figure.kind == CanvasFigure::Kind::Ellipse &&
      (figure.pen.Width <= 1 || figure.b.x < figure.a.x || figure.b.y < figure.a.y))
    return QRect(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21);
  const int margin = figure.pen.Width + 2;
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
  constexpr int kBandRows = 16;
  QRegion cover;
  for (int y = bounds.top(); y <= bounds.bottom(); y += kBandRows) {
    const int last = std::min(y + kBandRows - 1, bounds.bottom());
    // The part of the segment within reach of the band's rows.
    const double x0 = xAt(std::clamp(y - reach, top, bottom));
    const double x1 = xAt(std::clamp(last + 1 + reach, top, bottom));
    const int left = static_cast<int>(std::floor(std::min(x0, x1) - reach));
    const int right = static_cast<int>(std::ceil(std::max(x0, x1) + reach));
    cover += QRect(QPoint(left, y), QPoint(right, last)) & bounds;
  }
  return cover;
}

}  // namespace velmora::platform
