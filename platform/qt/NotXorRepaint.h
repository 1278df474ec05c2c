#pragma once

#include <QImage>
#include <QRect>
#include <vector>

#include "CanvasFigure.h"
#include "FigureRaster.h"
#include "Spans.h"

namespace velmora::platform {

// A paint that differs from the one the pixels show only in not-xor lines, as a border that
// steps inwards does. Not-xor with a colour flips a pixel's bits by the colour's complement,
// whatever was under it, and flipping twice undoes it: so each such line's old pixels are
// flipped back and its new ones flipped, except where a later figure that overwrites covers
// them. Only those lines' pixels are looked at, not the whole paint's.
class NotXorRepaint final {
 public:
  // Whether the paint's figures differ from the shown ones, figure for figure, only in
  // not-xor lines with coverage of their own, and no figure that overwrites is drawn between
  // two that differ where both may reach.
  static bool Applies(const std::vector<CanvasFigure>& shown,
                      const std::vector<CanvasFigure>& figures);

  // Moves the pixels inside the region's rectangles from the shown figures to the new ones,
  // and appends the spans that changed, row by row. The pixels there show `shown` exactly.
  void Write(QImage& pixels, FigureRaster& raster, const std::vector<CanvasFigure>& shown,
             const std::vector<CanvasFigure>& figures, const std::vector<QRect>& region,
             std::vector<Span>& changed);

 private:
  // A span whose pixels are flipped by `mask`.
  struct Flip {
    Span span;
    QRgb mask = 0;
  };
  // A column where the flipping mask changes by `mask`.
  struct Edge {
    int x = 0;
    QRgb mask = 0;
  };

  void WriteRow(QRgb* row, int y, const std::vector<QRect>& region, std::size_t band,
                std::vector<Span>& changed);

  // Scratch, kept so that a paint allocates nothing.
  std::vector<Flip> flips_;
  std::vector<int> flipStarts_;
  std::vector<int> flipOrder_;
  std::vector<Span> overwrites_;
  std::vector<int> overwriteStarts_;
  std::vector<int> overwriteOrder_;
  std::vector<Edge> edges_;
  std::vector<Flip> pieces_;
  std::vector<Flip> kept_;
  int top_ = 0;
};

}  // namespace velmora::platform
