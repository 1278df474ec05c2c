#include "FormPicture.h"

#include <QPainter>
#include <algorithm>

#include "RowBuckets.h"

namespace velmora::platform {

namespace {

// Rows are asked of memory this far ahead of the one being worked on.
constexpr int kRowsAhead = 4;

}  // namespace

FormPicture::FormPicture(Changed changed)
    : changed_(std::move(changed)),
      pixels_(1, 1, QImage::Format_RGB32),
      windowSurface_(pixels_, raster_,
                     [this](const CanvasFigure& figure, const std::vector<Span>& spans,
                            const std::vector<QRect>& cover) {
                       allGround_.reset();
                       if (!DrawnOnTop(figure)) {
                         scratch_.addedTiles.clear();
                         stale_.Mark(spans, scratch_.addedTiles);
                       }
                       Show(cover);
                     }) {
  pixels_.fill(ToQColor(*allGround_));
}

bool FormPicture::DrawnOnTop(const CanvasFigure& figure) {
  // A figure drawn over the picture gives what a paint of the shown figures and then this
  // one gives, and a not-xor figure drawn again over itself takes it away: the pixels still
  // show a paint, and only the list of its figures changes. Qt's own figures are left to the
  // tiles, as is a list grown long without a paint.
  constexpr std::size_t kMostShown = 256;
  if (!FigureRaster::Covers(figure)) return false;
  if (figure.pen.Mode == pmNotXor && !shown_.empty() && shown_.back() == figure) {
    shown_.pop_back();
    return true;
  }
  if (shown_.size() >= kMostShown) return false;
  shown_.push_back(figure);
  return true;
}

void FormPicture::Resize(int width, int height, TColor ground, int scale) {
  const bool rescaled = scale != scale_;
  if (ClientSize() == QSize(width, height) && !rescaled) return;
  if (rescaled) {
    updateRegion_ = QRegion();
    shown_.clear();
    paint_.rects.clear();
    scale_ = scale;
    windowSurface_.SetScale(scale);
    windowDrawable_ = QRegion();
  }
  QImage resized(qMax(width, 1) * scale, qMax(height, 1) * scale, QImage::Format_RGB32);
  resized.fill(ToQColor(ground));
  // Pixels that were all the new ground need no copying, as before the first paint.
  if (!rescaled && allGround_ != ground) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, pixels_);
  }
  pixels_.swap(resized);
  storeBits_ = nullptr;
  // New pixels take the ground; those kept are all of it only if they were.
  if (rescaled)
    allGround_ = ground;
  else if (allGround_ != ground)
    allGround_.reset();
  updateRegion_ &= pixels_.rect();
  faithful_ = QRegion();
  // A paint under way has nothing left to put back, and no more room.
  paint_.rewrites.clear();
  paint_.saved.clear();
  for (QRect& r : paint_.rects) r &= pixels_.rect();
  stale_.Reset(pixels_.width(), pixels_.height());
}

void FormPicture::Fill(TColor ground) {
  // A fill covers the controls' pixels too.
  Unshare();
  pixels_.fill(ToQColor(ground));
  allGround_ = ground;
  faithful_ = QRegion();
  Show({pixels_.rect()});
}

QRegion FormPicture::ToDevice(const QRegion& region) const {
  if (scale_ == 1) return region;
  QRegion device;
  for (const QRect& r : region) device += ToDevice(r);
  return device;
}

QRegion FormPicture::BeginPaint(const QRegion& drawable, TColor ground) {
  const QRegion region = updateRegion_ & ToDevice(drawable);
  updateRegion_ = QRegion();
  paint_.rects.assign(region.begin(), region.end());
  CollectRewrites(region, ground);
  // The handler may look: what may not show the last paint is on the ground meanwhile. A
  // picture that is nothing but that ground yet, as before the first paint, already is.
  paint_.putBack = allGround_ != ground;
  if (paint_.putBack) {
    SaveSpans(pixels_, paint_.rewrites, paint_.saved);
    FillSpans(pixels_, paint_.rewrites, ToQRgb(ground));
  }
  return region;
}

namespace {

// The union of a row's few ranges, sorted and joined where they touch.
void Unite(std::vector<Range>& ranges, std::vector<Range>& out) {
  for (std::size_t i = 1; i < ranges.size(); ++i)
    for (std::size_t j = i; j > 0 && ranges[j].x0 < ranges[j - 1].x0; --j)
      std::swap(ranges[j], ranges[j - 1]);
  out.clear();
  for (const Range& r : ranges) {
    if (!out.empty() && r.x0 <= out.back().x1)
      out.back().x1 = std::max(out.back().x1, r.x1);
    else
      out.push_back(r);
  }
}

}  // namespace

void FormPicture::PaintByQt(const QRegion& region, const std::vector<CanvasFigure>& figures,
                            TColor ground) {
  for (const QRect& r : paint_.rects)
    for (int y = r.top(); y <= r.bottom(); ++y)
      std::fill_n(reinterpret_cast<QRgb*>(pixels_.scanLine(y)) + r.left(), r.width(),
                  ToQRgb(ground));
  for (const CanvasFigure& figure : figures) {
    if (FigureRaster::Covers(figure))
      ApplyCoverage(pixels_, figure, raster_.Of(figure, pixels_.size()), paint_.rects,
                    scratch_.inside);
    else
      PaintFigure(pixels_, figure, region);
  }
  Show(paint_.rects);
}

void FormPicture::CollectTargets(const std::vector<CanvasFigure>& figures, bool samePaint) {
  scratch_.targets = paint_.rewrites;
  if (samePaint) return;
  const auto covered = [&](const CanvasFigure& figure) {
    const FigureRaster::Coverage& coverage = raster_.Of(figure, pixels_.size());
    scratch_.targets.insert(scratch_.targets.end(), coverage.brush.begin(), coverage.brush.end());
    scratch_.targets.insert(scratch_.targets.end(), coverage.pen.begin(), coverage.pen.end());
  };
  if (figures.size() == shown_.size() &&
      std::all_of(shown_.begin(), shown_.end(), FigureRaster::Covers)) {
    for (std::size_t i = 0; i < figures.size(); ++i) {
      if (figures[i] == shown_[i]) continue;
      covered(shown_[i]);
      covered(figures[i]);
    }
    return;
  }
  for (const QRect& r : paint_.rects)
    for (int y = r.top(); y <= r.bottom(); ++y)
      scratch_.targets.push_back({y, r.left(), r.right() + 1});
}

void FormPicture::CollectRewrites(const QRegion& region, TColor ground) {
  std::vector<Span> spans = stale_.SpansOf(stale_.Marked());
  const QRegion unknown = ground == shownGround_ ? region - faithful_ : region;
  for (const QRect& r : unknown)
    for (int y = r.top(); y <= r.bottom(); ++y) spans.push_back({y, r.left(), r.right() + 1});
  paint_.rewrites.clear();
  ClipSpans(spans, paint_.rects, paint_.rewrites);
  std::sort(paint_.rewrites.begin(), paint_.rewrites.end(),
            [](const Span& l, const Span& r) { return l.y != r.y ? l.y < r.y : l.x0 < r.x0; });
}

// Row by row, inside the paint's region and the targets: the colours the paint's strokes
// give, worked out as runs over each target range and written where the pixels differ.
void FormPicture::WriteTargets(const std::vector<CanvasFigure>& figures, TColor ground) {
  scratch_.strokes.clear();
  for (const CanvasFigure& figure : figures) {
    const FigureRaster::Coverage& coverage = raster_.Of(figure, pixels_.size());
    const QRgb brush = ToQRgb(figure.brush);
    for (const Span& s : coverage.brush) scratch_.strokes.push_back({s, brush, false});
    const QRgb pen = ToQRgb(figure.pen.Color);
    const bool notXor = figure.pen.Mode == pmNotXor;
    for (const Span& s : coverage.pen) scratch_.strokes.push_back({s, pen, notXor});
  }
  const int height = pixels_.height();
  BucketByRow(
      scratch_.strokes, height, [](const Stroke& s) { return s.span.y; }, scratch_.strokeStarts,
      scratch_.strokeOrder);
  BucketByRow(
      scratch_.targets, height, [](const Span& s) { return s.y; }, scratch_.targetStarts,
      scratch_.targetOrder);

  scratch_.changed.clear();
  const Rows row(pixels_);
  const QRgb groundColour = ToQRgb(ground);
  std::size_t band = 0;
  for (int y = 0; y < height; ++y) {
    if (scratch_.targetStarts[y] == scratch_.targetStarts[y + 1]) continue;
    // Between paints far apart the rows leave the cache: ask for those a few rows on while
    // this one is worked out, instead of waiting for each in turn.
    if (const int ahead = y + kRowsAhead; ahead < height)
      for (int k = scratch_.targetStarts[ahead]; k < scratch_.targetStarts[ahead + 1]; ++k) {
        const Span& t = scratch_.targets[scratch_.targetOrder[k]];
        __builtin_prefetch(row(ahead) + t.x0);
        __builtin_prefetch(row(ahead) + t.x1 - 1);
      }
    scratch_.wanted.clear();
    for (int k = scratch_.targetStarts[y]; k < scratch_.targetStarts[y + 1]; ++k) {
      const Span& t = scratch_.targets[scratch_.targetOrder[k]];
      scratch_.wanted.push_back({t.x0, t.x1});
    }
    Unite(scratch_.wanted, scratch_.merged);
    // The region's rectangles come in bands of rows, each band sorted by column.
    while (band < paint_.rects.size() && paint_.rects[band].bottom() < y) ++band;
    std::size_t m = 0;
    for (std::size_t k = band; k < paint_.rects.size() && paint_.rects[k].top() <= y; ++k) {
      const int left = paint_.rects[k].left(), right = paint_.rects[k].right() + 1;
      while (m < scratch_.merged.size() && scratch_.merged[m].x1 <= left) ++m;
      for (std::size_t n = m; n < scratch_.merged.size() && scratch_.merged[n].x0 < right; ++n) {
        const Range inside{std::max(scratch_.merged[n].x0, left),
                           std::min(scratch_.merged[n].x1, right)};
        if (inside.x0 >= inside.x1) continue;
        scratch_.runs.assign(1, {inside.x1, groundColour});
        for (int i = scratch_.strokeStarts[y]; i < scratch_.strokeStarts[y + 1]; ++i) {
          Stroke stroke = scratch_.strokes[scratch_.strokeOrder[i]];
          if (stroke.span.x1 <= inside.x0 || stroke.span.x0 >= inside.x1) continue;
          stroke.span.x0 = std::max(stroke.span.x0, inside.x0);
          ApplyStroke(scratch_.runs, stroke);
        }
        WriteRange(row(y), scratch_.runs, y, inside, scratch_.changed);
      }
    }
  }
}

void FormPicture::EndPaint(const QRegion& region, std::vector<CanvasFigure> figures,
                           TColor ground) {
  for (CanvasFigure& figure : figures) figure = figure.ScaledBy(scale_);
  const bool sameGround = ground == shownGround_;
  const bool samePaint = figures == shown_ && sameGround;
  shownGround_ = ground;
  // What was erased for the handler is put back: the screen still shows it, and it is
  // written over below wherever the paint differs.
  if (paint_.putBack) RestoreSpans(paint_.saved, paint_.rewrites, pixels_);
  // A whole window's worth, after a first paint or a resize, is not kept for the small
  // paints that follow.
  constexpr std::size_t kKeptSaved = 16384;
  if (paint_.saved.capacity() > kKeptSaved) std::vector<QRgb>().swap(paint_.saved);
  if (std::all_of(figures.begin(), figures.end(), FigureRaster::Covers)) {
    if (!paint_.putBack) {
      // Nothing but the ground yet, as at the first paint: there is nothing to compare, and
      // Qt's painter draws the figures as their coverage would, which waits until a later
      // paint asks for it.
      for (const CanvasFigure& figure : figures) PaintFigureInBands(pixels_, figure, region);
      scratch_.changedRects = figures.empty() ? std::vector<QRect>() : paint_.rects;
    } else if (!samePaint && sameGround && paint_.rewrites.empty() &&
               NotXorRepaint::Applies(shown_, figures)) {
      scratch_.changedRects.clear();
      notXorRepaint_.Write(pixels_, raster_, shown_, figures, paint_.rects, scratch_.changedRects);
    } else {
      // Where no figure differs from the last paint's, the same strokes meet the same ground.
      CollectTargets(figures, samePaint);
      WriteTargets(figures, ground);
      scratch_.changedRects = CoverRects(scratch_.changed);
    }
    if (!scratch_.changedRects.empty()) allGround_.reset();
    Show(scratch_.changedRects);
  } else {
    PaintByQt(region, figures, ground);
    allGround_.reset();
  }
  faithful_ = samePaint ? faithful_ + region : region;
  shown_ = std::move(figures);
  if (!stale_.Empty()) {
    // Tiles drawn on outside the region still do not show this paint; after a paint that
    // differs, nothing outside the region counts as showing it anyway.
    if (samePaint && !(faithful_ - region).isEmpty()) {
      QRegion stale;
      for (const QRect& r : CoverRects(stale_.SpansOf(stale_.Marked()))) stale += r;
      faithful_ -= stale - region;
    }
    stale_.Reset(pixels_.width(), pixels_.height());
  }
  raster_.Trim();
  // What the picture keeps (FormPicture.h) holds again: the region shows this paint.
}

void FormPicture::Show(const std::vector<QRect>& rects) const {
  if (rects.empty()) return;
  if (scale_ == 1) {
    changed_(rects);
    return;
  }
  std::vector<QRect> logical;
  logical.reserve(rects.size());
  for (const QRect& r : rects)
    logical.emplace_back(QPoint(r.left() / scale_, r.top() / scale_),
                         QPoint(r.right() / scale_, r.bottom() / scale_));
  changed_(logical);
}

void FormPicture::ShareStore(QImage& store) {
  pixels_ = QImage(store.bits(), store.width(), store.height(), store.bytesPerLine(),
                   QImage::Format_RGB32);
  storeBits_ = store.constBits();
}

void FormPicture::StoreLost(TColor ground) {
  QImage fresh(pixels_.size(), QImage::Format_RGB32);
  fresh.fill(ToQColor(ground));
  pixels_.swap(fresh);
  storeBits_ = nullptr;
  allGround_ = ground;
  faithful_ = QRegion();
  paint_.rewrites.clear();
  paint_.saved.clear();
  stale_.Reset(pixels_.width(), pixels_.height());
}

void FormPicture::Unshare() {
  if (!storeBits_) return;
  pixels_ = pixels_.copy();
  storeBits_ = nullptr;
}

DrawingSurface& FormPicture::WindowSurface(const QRegion& drawable) {
  // The host hands the same region again until a control or the size changes.
  if (drawable != windowDrawable_) {
    windowDrawable_ = drawable;
    windowSurface_.SetClip(ToDevice(drawable));
  }
  return windowSurface_;
}

}  // namespace velmora::platform
