#pragma once

#include <QPainter>
#include <QRect>
#include <QRegion>

#include "CanvasFigure.h"

namespace velmora::platform {

// Draws a figure with Qt's painter the way the original platform's pens draw: no
// antialiasing, round caps and joins, not-xor as a raster operation. The painter's clip
// stays as it is.
void PaintFigure(QPainter& painter, const CanvasFigure& figure);
// A rectangle sure to hold every pixel the figure touches.
QRect FigureBounds(const CanvasFigure& figure);
// A region sure to hold every pixel the figure touches, and for a slanted line not much more:
// a staircase of bands along it, where its bounding rectangle would be mostly empty.
QRegion FigureCover(const CanvasFigure& figure);

}  // namespace velmora::platform
