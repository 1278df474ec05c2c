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

// What Qt's painter marks over the area with the pen or brush, one bit a pixel, most
// significant first; it marks nothing outside the cover, and only the cover is looked at,
// which for a slanted line is a fraction of its box. Qt hands a raster operation, or any fill
// but a plain one on a 32-bit image, over many rows to a pool of threads, whose wake-ups
// cost more than a figure's few thousand pixels: the marks are such a plain fill, white on
// black, and are taken from it.
QImage MarksOf(const CanvasFigure& figure, const QRect& area, const QRegion& cover, const QPen& pen,
               const QBrush& brush) {
  QImage drawn(area.size(), QImage::Format_RGB32);
  QRgb* const drawnAt = reinterpret_cast<QRgb*>(drawn.bits());
  const qsizetype stride = drawn.bytesPerLine() / sizeof(QRgb);
  const auto at = [&](int x, int y) {
    return drawnAt + (y - area.top()) * stride + (x - area.left());
  };
  for (const QRect& r : cover)
    for (int y = r.top(); y <= r.bottom(); ++y)
      std::fill_n(at(r.left(), y), r.width(), qRgb(0, 0, 0));
  {
    QPainter painter(&drawn);
    painter.translate(-area.topLeft());
    Draw(painter, figure, pen, brush);
  }
  QImage marks(area.size(), QImage::Format_Mono);
  marks.fill(0);
  uchar* const marksAt = marks.bits();
  const qsizetype marksStride = marks.bytesPerLine();
  for (const QRect& r : cover) {
    const int first = r.left() - area.left(), end = first + r.width();
    for (int y = r.top(); y <= r.bottom(); ++y) {
      const QRgb* from = at(area.left(), y);
      uchar* to = marksAt + (y - area.top()) * marksStride;
      // A line marks a few of the cover's pixels: four unmarked ones are passed at once.
      int x = first;
      for (; x + 4 <= end; x += 4)
        if ((from[x] | from[x + 1] | from[x + 2] | from[x + 3]) & 1)
          for (int i = x; i < x + 4; ++i) to[i >> 3] |= (from[i] & 1) << (7 - (i & 7));
      for (; x < end; ++x) to[x >> 3] |= (from[x] & 1) << (7 - (x & 7));
    }
  }
  return marks;
}

// Each marked pixel of the region takes the colour, or in not-xor mode becomes
// NOT(colour XOR pixel), which is pixel XOR NOT colour.
void PaintMarks(QImage& image, const QRegion& region, const QImage& marks, QPoint origin,
                QRgb colour, bool notXor) {
  QRgb* const pixels = reinterpret_cast<QRgb*>(image.bits());
  const qsizetype stride = image.bytesPerLine() / sizeof(QRgb);
  const QRgb flip = ~colour & RGB_MASK;
  const QRect area(origin, marks.size());
  for (const QRect& r : region) {
    const QRect part = r & area;
    const int first = part.left() - origin.x(), last = part.right() - origin.x();
    for (int y = part.top(); y <= part.bottom(); ++y) {
      const uchar* row = marks.constScanLine(y - origin.y());
      QRgb* pixel = pixels + y * stride + origin.x();
      for (int i = first; i <= last; ++i) {
        // Most of a cover is unmarked: a clear byte skips its eight pixels.
        if (!row[i >> 3]) {
          i |= 7;
          continue;
        }
        if (row[i >> 3] & (0x80 >> (i & 7))) pixel[i] = notXor ? pixel[i] ^ flip : colour;
      }
    }
  }
}

}  // namespace

FigureMarks::FigureMarks(const CanvasFigure& figure, const QRect& picture)
    : figure_(figure), area_(FigureBounds(figure) & picture) {
  if (area_.isEmpty()) return;
  const QRegion cover = FigureCover(figure) & area_;
  if (figure.kind == CanvasFigure::Kind::Ellipse)
    inside_ = MarksOf(figure, area_, cover, Qt::NoPen, Qt::white);
  outline_ = MarksOf(figure, area_, cover, PenOf(Qt::white, figure.pen.Width), Qt::NoBrush);
}

void FigureMarks::Paint(QImage& image, const QRegion& region) const {
  if (area_.isEmpty()) return;
  const bool notXor = figure_.pen.Mode == pmNotXor;
  if (!inside_.isNull())
    PaintMarks(image, region, inside_, area_.topLeft(), ToQRgb(figure_.brush), notXor);
  PaintMarks(image, region, outline_, area_.topLeft(), ToQRgb(figure_.pen.Color), notXor);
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
