/*
 * Turns the pixels of one paint into those of the next when the two differ only in not-xor lines.
 * Applies decides from the figures and their bounds alone whether that shortcut holds, and Write
 * relies on its yes for the same two lists, which it indexes in step. Write gathers the flips of
 * the old and new lines and the spans that later figures cover, buckets both by row, and has
 * WriteRow resolve one row at a time through the shared scratch vectors and top_.
 */
#include "NotXorRepaint.h"

#include <algorithm>

#include "ImageSurface.h"
#include "RowBuckets.h"

namespace velmora::platform {

namespace {

bool FlippingLine(const CanvasFigure& figure) {
  return figure.kind == CanvasFigure::Kind::Line && figure.pen.Mode == pmNotXor;
}

// Brushes always fill, and copy pens set their pixels, whatever was under them.
bool Overwrites(const CanvasFigure& figure) {
  return figure.kind == CanvasFigure::Kind::Ellipse || figure.pen.Mode == pmCopy;
}

// What not-xor with the colour does to a pixel's colour bits.
QRgb FlipMask(TColor colour) { return ~ToQRgb(colour) & 0x00FFFFFFu; }

}  // namespace

bool NotXorRepaint::Applies(const std::vector<CanvasFigure>& shown,
                            const std::vector<CanvasFigure>& figures) {
  if (shown.size() != figures.size()) return false;
  std::size_t first = figures.size(), last = 0;
  QRect reach;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    if (figures[i] == shown[i]) continue;
    if (!FlippingLine(figures[i]) || !FlippingLine(shown[i])) return false;
    first = std::min(first, i);
    last = i;
    reach |= FigureBounds(shown[i]) | FigureBounds(figures[i]);
  }
  // Equal lists leave first at its starting value: there is nothing to flip, so the answer is no.
  if (first == figures.size()) return false;
  for (std::size_t j = first + 1; j < last; ++j)
    if (Overwrites(figures[j]) && FigureBounds(figures[j]).intersects(reach)) return false;
  return true;
}

void NotXorRepaint::Write(QImage& pixels, FigureRaster& raster,
                          const std::vector<CanvasFigure>& shown,
                          const std::vector<CanvasFigure>& figures,
                          const std::vector<QRect>& region, std::vector<Span>& changed) {
  const QSize size = pixels.size();
  flips_.clear();
  QRect reach;
  std::size_t first = figures.size();
  for (std::size_t i = 0; i < figures.size(); ++i) {
    if (figures[i] == shown[i]) continue;
    first = std::min(first, i);
    for (const CanvasFigure* figure : {&shown[i], &figures[i]}) {
      const QRgb mask = FlipMask(figure->pen.Color);
      // A white pen's complement is zero, so not-xor with it changes nothing and its spans are
      // left out.
      if (!mask) continue;
      reach |= FigureBounds(*figure);
      // Old and new spans go in alike, since one flip undoes and the other draws; where they
      // overlap in the same colour the two cancel and the pixel is left alone.
      for (const Span s : raster.Of(*figure, size).pen) flips_.push_back({s, mask});
    }
  }
  reach &= pixels.rect();
  if (flips_.empty() || reach.isEmpty()) return;
  top_ = reach.top();
  const int rows = reach.height();
  const auto inReach = [&](const Span& s) {
    return s.y >= reach.top() && s.y <= reach.bottom() && s.x1 > reach.left() &&
           s.x0 <= reach.right();
  };
  // Where a later figure overwrites, the lines' pixels are that figure's whatever they do.
  overwrites_.clear();
  for (std::size_t j = first + 1; j < figures.size(); ++j) {
    if (!Overwrites(figures[j]) || !FigureBounds(figures[j]).intersects(reach)) continue;
    const FigureRaster::Coverage& coverage = raster.Of(figures[j], size);
    for (const Span s : coverage.brush)
      if (inReach(s)) overwrites_.push_back(s);
    for (const Span s : coverage.pen)
      if (inReach(s)) overwrites_.push_back(s);
  }
  BucketByRow(
      flips_, rows, [this](const Flip& f) { return f.span.y - top_; }, flipStarts_, flipOrder_);
  BucketByRow(
      overwrites_, rows, [this](const Span& s) { return s.y - top_; }, overwriteStarts_,
      overwriteOrder_);
  const Rows row(pixels);
  std::size_t band = 0;
  for (int r = 0; r < rows; ++r) {
    if (flipStarts_[r] == flipStarts_[r + 1]) continue;
    const int y = top_ + r;
    while (band < region.size() && region[band].bottom() < y) ++band;
    WriteRow(row(y), y, region, band, changed);
  }
}

void NotXorRepaint::WriteRow(QRgb* row, int y, const std::vector<QRect>& region, std::size_t band,
                             std::vector<Span>& changed) {
  const int r = y - top_;
  // The row's flips as edges in column order: between two edges the mask is the xor of all
  // edges so far, and where it is not zero the pixels change.
  edges_.clear();
  for (int k = flipStarts_[r]; k < flipStarts_[r + 1]; ++k) {
    const Flip& f = flips_[flipOrder_[k]];
    edges_.push_back({f.span.x0, f.mask});
    edges_.push_back({f.span.x1, f.mask});
  }
  for (std::size_t i = 1; i < edges_.size(); ++i)
    for (std::size_t j = i; j > 0 && edges_[j].x < edges_[j - 1].x; --j)
      std::swap(edges_[j], edges_[j - 1]);
  pieces_.clear();
  QRgb mask = 0;
  // Each mask enters at x0 and leaves at x1, so nothing is left after the last edge. Spans 2 to 6
  // and 4 to 9 with the same mask give the pieces 2 to 4 and 6 to 9.
  for (std::size_t e = 0; e + 1 < edges_.size(); ++e) {
    mask ^= edges_[e].mask;
    if (mask && edges_[e].x < edges_[e + 1].x)
      pieces_.push_back({{y, edges_[e].x, edges_[e + 1].x}, mask});
  }
  // Less what later figures overwrite.
  for (int k = overwriteStarts_[r]; k < overwriteStarts_[r + 1] && !pieces_.empty(); ++k) {
    const Span& o = overwrites_[overwriteOrder_[k]];
    kept_.clear();
    for (const Flip& piece : pieces_) {
      const Span& s = piece.span;
      if (s.x1 <= o.x0 || s.x0 >= o.x1) {
        kept_.push_back(piece);
        continue;
      }
      // What sticks out on either side survives: a piece from 2 to 9 under an overwrite from 4 to
      // 6 leaves 2 to 4 and 6 to 9.
      if (s.x0 < o.x0) kept_.push_back({{y, s.x0, o.x0}, piece.mask});
      if (o.x1 < s.x1) kept_.push_back({{y, o.x1, s.x1}, piece.mask});
    }
    pieces_.swap(kept_);
  }
  // Inside the region: its rectangles come in bands of rows, each band sorted by column.
  for (const Flip& piece : pieces_) {
    for (std::size_t k = band; k < region.size() && region[k].top() <= y; ++k) {
      if (region[k].bottom() < y) continue;
      const int x0 = std::max(piece.span.x0, region[k].left());
      // QRect's right is the last column inside, while a span's x1 is one past it.
      const int x1 = std::min(piece.span.x1, region[k].right() + 1);
      if (x0 >= x1) continue;
      for (int x = x0; x < x1; ++x) row[x] ^= piece.mask;
      // Close changes on a row are handed on together.
      if (!changed.empty() && changed.back().y == y && x0 >= changed.back().x1 &&
          x0 - changed.back().x1 <= kJoinGap)
        changed.back().x1 = x1;
      else
        changed.push_back({y, x0, x1});
    }
  }
}

}  // namespace velmora::platform
