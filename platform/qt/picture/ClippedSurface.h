#pragma once

#include <QRegion>
#include <functional>

#include "CanvasFigure.h"
#include "Graphics.h"

namespace velmora::platform {

// Hands each of a canvas's figures, as on the device, to be drawn within the part of a clip
// that the figure can touch.
class ClippedSurface final : public DrawingSurface {
 public:
  // Given the figure and the region within the clip that holds every pixel it may change.
  using Draw = std::function<void(const CanvasFigure&, const QRegion&)>;
  ClippedSurface(const QRegion& clip, Draw draw);

  const QRegion& Clip() const { return clip_; }
  void SetClip(const QRegion& clip) { clip_ = clip; }
  // Device pixels to each of the canvas's along each axis: lines and ellipses are drawn that
  // much larger.
  void SetScale(int scale) { scale_ = scale; }
  void Line(TPoint from, TPoint to, const TPen& pen) override;
  void Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) override;

 private:
  void Hand(const CanvasFigure& figure);

  QRegion clip_;
  Draw draw_;
  int scale_ = 1;
};

}  // namespace velmora::platform
