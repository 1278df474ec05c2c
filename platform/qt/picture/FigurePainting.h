#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include "CanvasFigure.h"

namespace velmora::platform {

// Draws a figure on the image, clipped to the region, the way the original platform's pens
// draw: no antialiasing, round caps and joins; in not-xor mode each pixel becomes
// NOT(colour XOR pixel).
void PaintFigure(QImage& image, const QRegion& clip, const CanvasFigure& figure);
// A rectangle sure to hold every pixel the figure touches.
QRect FigureBounds(const CanvasFigure& figure);
// A region sure to hold every pixel the figure touches, and for a slanted line not much more:
// a staircase of bands along it, where its bounding rectangle would be mostly empty.
QRegion FigureCover(const CanvasFigure& figure);

}  // namespace velmora::platform
