#pragma once

#include <QImage>
#include <QRect>
#include <vector>

#include "CanvasFigure.h"
#include "FigureRaster.h"
#include "PackedSpans.h"
#include "Spans.h"

namespace velmora::platform {

// A paint that differs from the one the pixels show only in not-xor lines, as a border that
// steps inwards does. Not-xor with a colour flips a pixel's bits by the colour's complement,
// whatever was under it, and flipping twice undoes it: so each such line's old pixels are
// flipped back and its new ones flipped, except where a later figure that overwrites covers
// them. Only those lines' pixels are looked at, not the whole paint's, and rows that change
// alike, as down a straight side, are worked out once for all of them.
class NotXorRepaint final {
 public:
  // Whether the paint's figures differ from the shown ones, figure for figure, only in
  // not-xor lines with coverage of their own, and no figure that overwrites is drawn between
  // two that differ where both may reach.
  static bool Applies(const std::vector<CanvasFigure>& shown,
                      const std::vector<CanvasFigure>& figures);

  // Moves the pixels inside the region's rectangles from the shown figures to the new ones,
  // and gives rectangles that cover the pixels that changed. The pixels there show `shown`
  // exactly.
  void Write(QImage& pixels, FigureRaster& raster, const std::vector<CanvasFigure>& shown,
             const std::vector<CanvasFigure>& figures, const std::vector<QRect>& region,
             std::vector<QRect>& changed);

 private:
  // A line's coverage, row by row, and the mask its pixels are flipped by.
  struct Source {
    const PackedSpans::Run* at = nullptr;
    const PackedSpans::Run* end = nullptr;
    QRgb mask = 0;
  };
  // A column where the flipping mask changes by `mask`.
  struct Edge {
    int x = 0;
    QRgb mask = 0;
  };
  // Columns x0 up to x1 of a row, flipped by `mask`.
  struct Piece {
    int x0 = 0;
    int x1 = 0;
    QRgb mask = 0;
  };

  // The rows from y on that every source holds alike: their edges, and where they end.
  int EdgesFrom(int y, int end);
  // The pieces the edges give.
  void PiecesOf();
  // Whether a later figure overwrites some of the pieces on row y, and the pieces less that.
  bool Overwritten(int y) const;
  void LessOverwritten(int y);
  // Flips the pieces' pixels inside the region's rectangles over rows y up to `end`, and
  // notes what changed.
  void FlipRows(QImage& pixels, int y, int end, const std::vector<QRect>& region, std::size_t band);

  // Scratch, kept so that a paint allocates nothing.
  std::vector<Source> sources_;
  std::vector<QRect> sourceBounds_;
  std::vector<Span> overwrites_;
  std::vector<int> overwriteStarts_;
  std::vector<int> overwriteOrder_;
  std::vector<Edge> edges_;
  std::vector<Piece> pieces_;
  std::vector<Piece> kept_;
  std::vector<Piece> clipped_;
  // Changed rows, enough of them for CoverRects to cover all.
  std::vector<Span> changedRows_;
  int top_ = 0;
};

}  // namespace velmora::platform
