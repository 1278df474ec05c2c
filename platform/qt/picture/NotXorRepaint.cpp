#include "NotXorRepaint.h"

#include <algorithm>
#include <span>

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

// Rows are asked of memory this far ahead of the one being flipped.
constexpr int kRowsAhead = 8;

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
  if (first == figures.size()) return false;
  for (std::size_t j = first + 1; j < last; ++j)
    if (Overwrites(figures[j]) && FigureBounds(figures[j]).intersects(reach)) return false;
  return true;
}

void NotXorRepaint::Write(QImage& pixels, FigureRaster& raster,
                          const std::vector<CanvasFigure>& shown,
                          const std::vector<CanvasFigure>& figures,
                          const std::vector<QRect>& region, std::vector<QRect>& changed) {
  const QSize size = pixels.size();
  sources_.clear();
  sourceBounds_.clear();
  QRect reach;
  std::size_t first = figures.size();
  for (std::size_t i = 0; i < figures.size(); ++i) {
    if (figures[i] == shown[i]) continue;
    first = std::min(first, i);
    for (const CanvasFigure* figure : {&shown[i], &figures[i]}) {
      const QRgb mask = FlipMask(figure->pen.Color);
      if (!mask) continue;
      sourceBounds_.push_back(FigureBounds(*figure));
      reach |= sourceBounds_.back();
      const std::span<const PackedSpans::Run> runs = raster.Of(*figure, size).pen.Runs();
      if (!runs.empty()) sources_.push_back({runs.data(), runs.data() + runs.size(), mask});
    }
  }
  reach &= pixels.rect();
  if (sources_.empty() || reach.isEmpty()) return;
  top_ = reach.top();
  const auto inReach = [&](const Span& s) {
    return s.y >= reach.top() && s.y <= reach.bottom() && s.x1 > reach.left() &&
           s.x0 <= reach.right();
  };
  // Where a later figure overwrites, the lines' pixels are that figure's whatever they do.
  overwrites_.clear();
  for (std::size_t j = first + 1; j < figures.size(); ++j) {
    if (!Overwrites(figures[j])) continue;
    // Most of a dial lies clear of every moving line, though inside all of them together.
    const QRect bounds = FigureBounds(figures[j]);
    if (std::none_of(sourceBounds_.begin(), sourceBounds_.end(),
                     [&](const QRect& b) { return b.intersects(bounds); }))
      continue;
    const FigureRaster::Coverage& coverage = raster.Of(figures[j], size);
    for (const Span s : coverage.brush)
      if (inReach(s)) overwrites_.push_back(s);
    for (const Span s : coverage.pen)
      if (inReach(s)) overwrites_.push_back(s);
  }
  BucketByRow(
      overwrites_, reach.height(), [this](const Span& s) { return s.y - top_; }, overwriteStarts_,
      overwriteOrder_);
  // The region's rectangles come in bands of rows, each band sorted by column.
  changedRows_.clear();
  std::size_t band = 0;
  for (int y = reach.top(); y <= reach.bottom();) {
    while (band < region.size() && region[band].bottom() < y) ++band;
    if (band == region.size()) break;
    if (region[band].top() > y) {
      y = region[band].top();
      continue;
    }
    int end = EdgesFrom(y, std::min(reach.bottom(), region[band].bottom()) + 1);
    if (!edges_.empty()) {
      PiecesOf();
      // A row where a later figure overwrites some of the pieces is a block of its own.
      if (Overwritten(y)) {
        LessOverwritten(y);
        end = y + 1;
      } else {
        for (int next = y + 1; next < end; ++next)
          if (Overwritten(next)) {
            end = next;
            break;
          }
      }
      FlipRows(pixels, y, end, region, band);
    }
    y = end;
  }
  changed = CoverRects(changedRows_);
}

int NotXorRepaint::EdgesFrom(int y, int end) {
  edges_.clear();
  for (Source& source : sources_) {
    while (source.at != source.end && source.at->y + source.at->rows <= y) ++source.at;
    const PackedSpans::Run* run = source.at;
    for (; run != source.end && run->y <= y; ++run) {
      edges_.push_back({run->x0, source.mask});
      edges_.push_back({run->x1, source.mask});
      end = std::min(end, run->y + run->rows);
    }
    if (run != source.end) end = std::min(end, int(run->y));
  }
  return end;
}

void NotXorRepaint::PiecesOf() {
  // Between two edges in column order the mask is the xor of all edges so far, and where it
  // is not zero the pixels change.
  for (std::size_t i = 1; i < edges_.size(); ++i)
    for (std::size_t j = i; j > 0 && edges_[j].x < edges_[j - 1].x; --j)
      std::swap(edges_[j], edges_[j - 1]);
  pieces_.clear();
  QRgb mask = 0;
  for (std::size_t e = 0; e + 1 < edges_.size(); ++e) {
    mask ^= edges_[e].mask;
    const int x0 = edges_[e].x, x1 = edges_[e + 1].x;
    if (!mask || x0 == x1) continue;
    if (!pieces_.empty() && pieces_.back().x1 == x0 && pieces_.back().mask == mask)
      pieces_.back().x1 = x1;
    else
      pieces_.push_back({x0, x1, mask});
  }
}

bool NotXorRepaint::Overwritten(int y) const {
  const int row = y - top_;
  for (int k = overwriteStarts_[row]; k < overwriteStarts_[row + 1]; ++k) {
    const Span& o = overwrites_[overwriteOrder_[k]];
    for (const Piece& piece : pieces_)
      if (piece.x0 < o.x1 && o.x0 < piece.x1) return true;
  }
  return false;
}

void NotXorRepaint::LessOverwritten(int y) {
  const int row = y - top_;
  for (int k = overwriteStarts_[row]; k < overwriteStarts_[row + 1] && !pieces_.empty(); ++k) {
    const Span& o = overwrites_[overwriteOrder_[k]];
    kept_.clear();
    for (const Piece& piece : pieces_) {
      if (piece.x1 <= o.x0 || piece.x0 >= o.x1) {
        kept_.push_back(piece);
        continue;
      }
      if (piece.x0 < o.x0) kept_.push_back({piece.x0, o.x0, piece.mask});
      if (o.x1 < piece.x1) kept_.push_back({o.x1, piece.x1, piece.mask});
    }
    pieces_.swap(kept_);
  }
}

void NotXorRepaint::FlipRows(QImage& pixels, int y, int end, const std::vector<QRect>& region,
                             std::size_t band) {
  const Rows row(pixels);
  // The rectangles that cover changes are drawn in bands of rows from each band's first and
  // last changed row: those of a block are all it takes.
  const auto handOn = [&](int x0, int x1) {
    for (int top = y; top < end;) {
      const int last = std::min(end, (top / kBandRows + 1) * kBandRows) - 1;
      changedRows_.push_back({top, x0, x1});
      if (last != top) changedRows_.push_back({last, x0, x1});
      top = last + 1;
    }
  };
  // The pieces inside the region's rectangles, the same on every row of the block.
  clipped_.clear();
  for (const Piece& piece : pieces_)
    for (std::size_t k = band; k < region.size() && region[k].top() <= y; ++k) {
      const int x0 = std::max(piece.x0, region[k].left());
      const int x1 = std::min(piece.x1, region[k].right() + 1);
      if (x0 < x1) clipped_.push_back({x0, x1, piece.mask});
    }
  if (clipped_.empty()) return;
  for (int r = y; r < end; ++r) {
    // Between paints a second apart the rows leave the cache: ask for one a few rows on
    // while this one is flipped, instead of waiting for each in turn.
    if (r + kRowsAhead < end)
      for (const Piece& piece : clipped_) __builtin_prefetch(row(r + kRowsAhead) + piece.x0, 1);
    QRgb* const p = row(r);
    for (const Piece& piece : clipped_)
      for (int x = piece.x0; x < piece.x1; ++x) p[x] ^= piece.mask;
  }
  // Close changes on a row are handed on together: each rectangle costs a request.
  int joined0 = clipped_.front().x0, joined1 = clipped_.front().x1;
  for (const Piece& piece : clipped_) {
    if (piece.x0 - joined1 <= kJoinGap) {
      joined1 = std::max(joined1, piece.x1);
      continue;
    }
    handOn(joined0, joined1);
    joined0 = piece.x0;
    joined1 = piece.x1;
  }
  handOn(joined0, joined1);
}

}  // namespace velmora::platform
