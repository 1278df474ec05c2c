#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include "CanvasFigure.h"

namespace velmora::platform {

// The pixels Qt's painter marks for one figure, drawn the way the original platform's pens
// draw: no antialiasing, round caps and joins. Stroked once and drawn as often as the figure
// is: a figure crossed by a part to redraw, or drawn again in not-xor to take it off, is not
// stroked again.
class FigureMarks final {
 public:
  // Strokes the figure over what of `picture` it can touch.
  FigureMarks(const CanvasFigure& figure, const QRect& picture);

  const CanvasFigure& Figure() const { return figure_; }
  qsizetype Bytes() const { return inside_.sizeInBytes() + outline_.sizeInBytes(); }
  // Draws the figure on the image within the region: each marked pixel takes the colour, or in
  // not-xor mode becomes NOT(colour XOR pixel). An ellipse's inside is drawn first, with the
  // brush, then its outline with the pen, as Qt draws them.
  void Paint(QImage& image, const QRegion& region) const;

 private:
  CanvasFigure figure_;
  QRect area_;
  // One bit a pixel of the area, set where marked; no inside for a line.
  QImage inside_;
  QImage outline_;
};

// A rectangle sure to hold every pixel the figure touches.
QRect FigureBounds(const CanvasFigure& figure);
// A region sure to hold every pixel the figure touches, and for a slanted line not much more:
// a staircase of bands along it, where its bounding rectangle would be mostly empty.
QRegion FigureCover(const CanvasFigure& figure);

}  // namespace velmora::platform
