#pragma once

#include <QImage>
#include <QRegion>
#include <functional>

#include "CanvasFigure.h"
#include "Graphics.h"

namespace velmora::platform {

// Draws a canvas's figures straight onto an image, clipped to a region, and tells of each
// figure where it may have changed pixels.
class ImageSurface final : public DrawingSurface {
 public:
  // Given the figure, as drawn on the image, and the region within the clip that holds every
  // pixel it changed.
  using Touched = std::function<void(const CanvasFigure&, const QRegion&)>;
  ImageSurface(QImage& image, const QRegion& clip, Touched touched = {});

  const QRegion& Clip() const { return clip_; }
  void SetClip(const QRegion& clip) { clip_ = clip; }
  // Device pixels to each of the canvas's along each axis: lines and ellipses are drawn that
  // much larger.
  void SetScale(int scale) { scale_ = scale; }
  void Line(TPoint from, TPoint to, const TPen& pen) override;
  void Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) override;

 private:
  void Draw(const CanvasFigure& figure);

  QImage& image_;
  QRegion clip_;
  Touched touched_;
  int scale_ = 1;
};

}  // namespace velmora::platform
