#pragma once

#include <QImage>
#include <QRegion>
#include <functional>

#include "Graphics.h"

// Draws a canvas's figures onto a form's pixels, clipped to a region, the way the original
// platform's pens draw: no antialiasing, round caps and joins, not-xor as a raster operation.
class ImageSurface final : public DrawingSurface {
 public:
  using TouchedHandler = std::function<void(const QRect&)>;
  ImageSurface(QImage& image, QRegion clip, TouchedHandler touched = {});

  void SetClip(QRegion clip) { clip_ = std::move(clip); }
  void Line(TPoint from, TPoint to, const TPen& pen) override;
  void Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) override;

 private:
  void Touched(const QRect& bounds, int penWidth);

  QImage& image_;
  QRegion clip_;
  TouchedHandler touched_;
};

QColor ToQColor(TColor color);
