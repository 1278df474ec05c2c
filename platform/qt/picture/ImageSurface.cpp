#include "ImageSurface.h"

namespace velmora::platform {

QColor ToQColor(TColor color) {
  return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

QRgb ToQRgb(TColor color) { return qRgb(GetRValue(color), GetGValue(color), GetBValue(color)); }

void PaintCoverage(QImage& image, const CanvasFigure& figure, std::span<const Span> brush,
                   std::span<const Span> pen) {
  FillSpans(image, brush, ToQRgb(figure.brush));
  if (figure.pen.Mode == pmNotXor)
    NotXorSpans(image, pen, ToQRgb(figure.pen.Color));
  else
    FillSpans(image, pen, ToQRgb(figure.pen.Color));
}

void ApplyCoverage(QImage& image, const CanvasFigure& figure,
                   const FigureRaster::Coverage& coverage, const std::vector<QRect>& clip,
                   std::vector<Span>& inside) {
  inside.clear();
  ClipSpans(coverage.brush, clip, inside);
  const std::size_t brushSpans = inside.size();
  ClipSpans(coverage.pen, clip, inside);
  const std::span<const Span> all(inside);
  PaintCoverage(image, figure, all.first(brushSpans), all.subspan(brushSpans));
}

ImageSurface::ImageSurface(QImage& image, FigureRaster& raster, TouchedHandler touched)
    : image_(image), raster_(raster), touched_(std::move(touched)) {}

ImageSurface::ImageSurface(QImage& image, const QRegion& clip)
    : image_(image), ownRaster_(std::make_unique<FigureRaster>()), raster_(*ownRaster_) {
  SetClip(clip);
}

void ImageSurface::SetClip(const QRegion& clip) {
  if (clip == clip_) return;
  clip_ = clip;
  clipRects_.assign(clip_.begin(), clip_.end());
}

void ImageSurface::Line(TPoint from, TPoint to, const TPen& pen) {
  Draw(CanvasFigure::LineOf(from, to, pen).ScaledBy(scale_));
}

void ImageSurface::Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) {
  Draw(CanvasFigure::EllipseOf(box, pen, brush).ScaledBy(scale_));
}

void ImageSurface::Draw(const CanvasFigure& figure) {
  if (!FigureRaster::Covers(figure)) {
    PaintFigure(image_, figure, clip_);
    if (!touched_) return;
    inside_.clear();
    const QRect bounds = FigureBounds(figure) & image_.rect();
    for (int y = bounds.top(); y <= bounds.bottom(); ++y)
      inside_.push_back({y, bounds.left(), bounds.right() + 1});
    std::vector<Span> clipped;
    ClipSpans(inside_, clipRects_, clipped);
    touched_(figure, clipped, CoverRects(clipped));
    return;
  }
  FigureRaster::Coverage& coverage = raster_.Of(figure, image_.size());
  ApplyCoverage(image_, figure, coverage, clipRects_, inside_);
  if (touched_ && !inside_.empty()) {
    // The clip's rectangles do not overlap, so neither do their parts of the cover's.
    cover_.clear();
    for (const QRect& r : coverage.Cover())
      for (const QRect& c : clipRects_)
        if (const QRect part = r & c; !part.isEmpty()) cover_.push_back(part);
    touched_(figure, inside_, cover_);
  }
  raster_.Trim();
}

}  // namespace velmora::platform
