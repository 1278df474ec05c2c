#pragma once

#include <QImage>
#include <QRegion>
#include <functional>
#include <memory>
#include <vector>

#include "FigureRaster.h"
#include "Graphics.h"

namespace velmora::platform {

// Draws a canvas's figures straight onto a form's pixels, clipped to a region, the way the
// original platform's pens draw: no antialiasing, round caps and joins, not-xor as a raster
// operation. Tells which figure it drew, which pixels that changed and rectangles that cover
// them, none overlapping another.
class ImageSurface final : public DrawingSurface {
 public:
  using TouchedHandler =
      std::function<void(const CanvasFigure&, const std::vector<Span>&, const std::vector<QRect>&)>;
  ImageSurface(QImage& image, FigureRaster& raster, TouchedHandler touched = {});
  // With a coverage cache of its own.
  ImageSurface(QImage& image, const QRegion& clip);

  void SetClip(const QRegion& clip);
  // Device pixels to each of the canvas's along each axis: lines and ellipses are drawn that
  // much larger.
  void SetScale(int scale) { scale_ = scale; }
  void Line(TPoint from, TPoint to, const TPen& pen) override;
  void Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) override;
  void Draw(const CanvasFigure& figure);

 private:
  QImage& image_;
  std::unique_ptr<FigureRaster> ownRaster_;
  FigureRaster& raster_;
  QRegion clip_;
  std::vector<QRect> clipRects_;
  TouchedHandler touched_;
  int scale_ = 1;
  std::vector<Span> inside_;
  std::vector<QRect> cover_;
};

// Fills the brush's spans with its colour, then the pen's in the pen's mode.
void PaintCoverage(QImage& image, const CanvasFigure& figure, std::span<const Span> brush,
                   std::span<const Span> pen);
// Applies a figure's coverage to the pixels, inside the clip; `inside` receives the spans
// it changed.
void ApplyCoverage(QImage& image, const CanvasFigure& figure,
                   const FigureRaster::Coverage& coverage, const std::vector<QRect>& clip,
                   std::vector<Span>& inside);

QColor ToQColor(TColor color);
QRgb ToQRgb(TColor color);

}  // namespace velmora::platform
