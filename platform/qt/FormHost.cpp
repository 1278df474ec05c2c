#include "FormHost.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "Forms.h"

namespace {

// Rows are asked of memory this far ahead of the one being worked on.
constexpr int kRowsAhead = 4;

}  // namespace

FormHost::FormHost(TForm& form)
    : form_(form),
      pixels_(1, 1, QImage::Format_RGB32),
      windowSurface_(pixels_, raster_, [this](const std::vector<Span>& spans) {
        added_.clear();
        stale_.Mark(spans, added_);
        Show(CoverRects(spans));
      }) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void FormHost::ResizePixels(int width, int height, TColor ground) {
  if (pixels_.width() == width && pixels_.height() == height) return;
  QImage resized(qMax(width, 1), qMax(height, 1), QImage::Format_RGB32);
  resized.fill(ToQColor(ground));
  {
    QPainter painter(&resized);
    painter.drawImage(0, 0, pixels_);
  }
  pixels_.swap(resized);
  updateRegion_ &= pixels_.rect();
  faithful_ = QRegion();
  // A paint under way has nothing left to put back, and no more room.
  rewrites_.clear();
  saved_.clear();
  for (QRect& r : paintRects_) r &= pixels_.rect();
  stale_.Reset(pixels_.width(), pixels_.height());
}

void FormHost::FillPixels(TColor ground) {
  pixels_.fill(ToQColor(ground));
  faithful_ = QRegion();
  update();
}

QRegion FormHost::DrawableRegion() const {
  // Worked out again only when the size or a visible control moved: the second hand asks
  // for it at every stroke.
  std::vector<QRect> holes;
  for (const TControl* control : form_.Controls()) {
    if (!control->Visible) continue;
    const TRect r = control->BoundsRect();
    holes.emplace_back(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  }
  if (holes != drawableHoles_ || pixels_.size() != drawableSize_) {
    drawable_ = QRegion(pixels_.rect());
    for (const QRect& hole : holes) drawable_ -= hole;
    drawableHoles_ = std::move(holes);
    drawableSize_ = pixels_.size();
  }
  return drawable_;
}

QRegion FormHost::BeginPaint(TColor ground) {
  const QRegion region = updateRegion_ & DrawableRegion();
  updateRegion_ = QRegion();
  paintRects_.assign(region.begin(), region.end());
  CollectRewrites(region, ground);
  // The handler may look: what may not show the last paint is on the ground meanwhile.
  SaveSpans(pixels_, rewrites_, saved_);
  FillSpans(pixels_, rewrites_, ToQRgb(ground));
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

// Indices of the items bucketed by row in one stable pass, rows outside the height left out:
// row y's are order[starts[y]] up to order[starts[y + 1]].
template <typename Item, typename RowOf>
void BucketByRow(const std::vector<Item>& items, int height, RowOf rowOf, std::vector<int>& starts,
                 std::vector<int>& order) {
  starts.assign(height + 1, 0);
  for (const Item& item : items)
    if (const int y = rowOf(item); y >= 0 && y < height) ++starts[y + 1];
  for (int y = 0; y < height; ++y) starts[y + 1] += starts[y];
  order.resize(starts[height]);
  std::vector<int> next(starts.begin(), starts.end() - 1);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (const int y = rowOf(items[i]); y >= 0 && y < height) order[next[y]++] = static_cast<int>(i);
}

}  // namespace

void FormHost::PaintByQt(const QRegion& region, const std::vector<CanvasFigure>& figures,
                         TColor ground) {
  for (const QRect& r : paintRects_)
    for (int y = r.top(); y <= r.bottom(); ++y)
      std::fill_n(reinterpret_cast<QRgb*>(pixels_.scanLine(y)) + r.left(), r.width(),
                  ToQRgb(ground));
  for (const CanvasFigure& figure : figures) {
    if (FigureRaster::Covers(figure))
      ApplyCoverage(pixels_, figure, raster_.Of(figure, pixels_.size()), paintRects_, inside_);
    else
      PaintFigure(pixels_, figure, region);
  }
  Show(paintRects_);
}

void FormHost::CollectTargets(const std::vector<CanvasFigure>& figures, bool samePaint) {
  targets_ = rewrites_;
  if (samePaint) return;
  const auto covered = [&](const CanvasFigure& figure) {
    const FigureRaster::Coverage& coverage = raster_.Of(figure, pixels_.size());
    targets_.insert(targets_.end(), coverage.brush.begin(), coverage.brush.end());
    targets_.insert(targets_.end(), coverage.pen.begin(), coverage.pen.end());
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
  for (const QRect& r : paintRects_)
    for (int y = r.top(); y <= r.bottom(); ++y) targets_.push_back({y, r.left(), r.right() + 1});
}

void FormHost::CollectRewrites(const QRegion& region, TColor ground) {
  std::vector<Span> spans = stale_.SpansOf(stale_.Marked());
  const QRegion unknown = ground == shownGround_ ? region - faithful_ : region;
  for (const QRect& r : unknown)
    for (int y = r.top(); y <= r.bottom(); ++y) spans.push_back({y, r.left(), r.right() + 1});
  rewrites_.clear();
  ClipSpans(spans, paintRects_, rewrites_);
  std::sort(rewrites_.begin(), rewrites_.end(),
            [](const Span& l, const Span& r) { return l.y != r.y ? l.y < r.y : l.x0 < r.x0; });
}

// Row by row, inside the paint's region and the targets: the colours the paint's strokes
// give, worked out as runs over each target range and written where the pixels differ.
void FormHost::WriteTargets(const std::vector<CanvasFigure>& figures, TColor ground) {
  strokes_.clear();
  for (const CanvasFigure& figure : figures) {
    const FigureRaster::Coverage& coverage = raster_.Of(figure, pixels_.size());
    const QRgb brush = ToQRgb(figure.brush);
    for (const Span& s : coverage.brush) strokes_.push_back({s, brush, false});
    const QRgb pen = ToQRgb(figure.pen.Color);
    const bool notXor = figure.pen.Mode == pmNotXor;
    for (const Span& s : coverage.pen) strokes_.push_back({s, pen, notXor});
  }
  const int height = pixels_.height();
  BucketByRow(
      strokes_, height, [](const Stroke& s) { return s.span.y; }, strokeStarts_, strokeOrder_);
  BucketByRow(
      targets_, height, [](const Span& s) { return s.y; }, targetStarts_, targetOrder_);

  changed_.clear();
  const Rows row(pixels_);
  const QRgb groundColour = ToQRgb(ground);
  std::size_t band = 0;
  for (int y = 0; y < height; ++y) {
    if (targetStarts_[y] == targetStarts_[y + 1]) continue;
    // A second apart, the rows are no longer in the cache: ask for those a few rows on while
    // this one is worked out, instead of waiting for each in turn.
    if (const int ahead = y + kRowsAhead; ahead < height)
      for (int k = targetStarts_[ahead]; k < targetStarts_[ahead + 1]; ++k) {
        const Span& t = targets_[targetOrder_[k]];
        __builtin_prefetch(row(ahead) + t.x0);
        __builtin_prefetch(row(ahead) + t.x1 - 1);
      }
    wanted_.clear();
    for (int k = targetStarts_[y]; k < targetStarts_[y + 1]; ++k) {
      const Span& t = targets_[targetOrder_[k]];
      wanted_.push_back({t.x0, t.x1});
    }
    Unite(wanted_, merged_);
    // The region's rectangles come in bands of rows, each band sorted by column.
    while (band < paintRects_.size() && paintRects_[band].bottom() < y) ++band;
    std::size_t m = 0;
    for (std::size_t k = band; k < paintRects_.size() && paintRects_[k].top() <= y; ++k) {
      const int left = paintRects_[k].left(), right = paintRects_[k].right() + 1;
      while (m < merged_.size() && merged_[m].x1 <= left) ++m;
      for (std::size_t n = m; n < merged_.size() && merged_[n].x0 < right; ++n) {
        const Range inside{std::max(merged_[n].x0, left), std::min(merged_[n].x1, right)};
        if (inside.x0 >= inside.x1) continue;
        runs_.assign(1, {inside.x1, groundColour});
        for (int i = strokeStarts_[y]; i < strokeStarts_[y + 1]; ++i) {
          Stroke stroke = strokes_[strokeOrder_[i]];
          if (stroke.span.x1 <= inside.x0 || stroke.span.x0 >= inside.x1) continue;
          stroke.span.x0 = std::max(stroke.span.x0, inside.x0);
          ApplyStroke(runs_, stroke);
        }
        WriteRange(row(y), runs_, y, inside, changed_);
      }
    }
  }
}

void FormHost::EndPaint(const QRegion& region, std::vector<CanvasFigure> figures, TColor ground) {
  const bool samePaint = figures == shown_ && ground == shownGround_;
  shownGround_ = ground;
  // What was erased for the handler is put back: the screen still shows it, and it is
  // written over below wherever the paint differs.
  RestoreSpans(saved_, rewrites_, pixels_);
  // A whole window's worth, after a first paint or a resize, is not kept for the seconds'
  // small ones.
  constexpr std::size_t kKeptSaved = 16384;
  if (saved_.capacity() > kKeptSaved) std::vector<QRgb>().swap(saved_);
  if (std::all_of(figures.begin(), figures.end(), FigureRaster::Covers)) {
    // Where no figure differs from the last paint's, the same strokes meet the same ground.
    CollectTargets(figures, samePaint);
    WriteTargets(figures, ground);
    Show(CoverRects(changed_));
  } else {
    PaintByQt(region, figures, ground);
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
}

void FormHost::Show(const std::vector<QRect>& rects) {
  // Handed to Qt as one region: each update call merges into the window's dirty region
  // afresh. No changed pixel lies under a visible control, but the rectangles that cover
  // them may reach over one, and Qt would paint the control again for nothing.
  if (rects.empty()) return;
  QRegion region;
  for (const QRect& r : rects) region += r;
  update(region & DrawableRegion());
}

DrawingSurface& FormHost::WindowSurface() {
  windowSurface_.SetClip(DrawableRegion());
  return windowSurface_;
}

void FormHost::paintEvent(QPaintEvent* event) {
  // Where the window's backing store is a 32-bit image, one pixel to a pixel, rows are
  // copied straight into it, without a painter: setting one up costs more than a second's
  // rows, a painter's image copy more than the rows it moves, and Qt hands one of many rows
  // to a pool of threads.
  QPoint redirection;
  QPaintDevice* device = redirected(&redirection);
  if (device && device->devType() == QInternal::Image) {
    QImage& store = *static_cast<QImage*>(device);
    const QPoint offset = -redirection;
    // The pixels are opaque, so they read the same in any of the three 32-bit layouts.
    const bool sameLayout = store.format() == QImage::Format_RGB32 ||
                            store.format() == QImage::Format_ARGB32 ||
                            store.format() == QImage::Format_ARGB32_Premultiplied;
    if (sameLayout && store.devicePixelRatio() == 1.0 && store.isDetached()) {
      const Rows target(store);
      for (const QRect& rect : event->region()) {
        const QRect inStore = rect.translated(offset) & store.rect();
        const QRect from = inStore.translated(-offset) & pixels_.rect();
        for (int y = from.top(); y <= from.bottom(); ++y)
          std::copy_n(reinterpret_cast<const QRgb*>(pixels_.constScanLine(y)) + from.left(),
                      from.width(), target(y + offset.y()) + from.left() + offset.x());
      }
      return;
    }
  }
  QPainter painter(this);
  // A few rows at a time, for the same pool of threads.
  constexpr int kRowsPerCopy = 48;
  for (const QRect& rect : event->region()) {
    for (int top = rect.top(); top <= rect.bottom(); top += kRowsPerCopy) {
      const QRect rows(rect.left(), top, rect.width(), qMin(kRowsPerCopy, rect.bottom() + 1 - top));
      painter.drawImage(rows.topLeft(), pixels_, rows);
    }
  }
}

void FormHost::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
}

void FormHost::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !leftPressed_) return;
  leftPressed_ = false;
  if (rect().contains(event->position().toPoint())) form_.HostClicked();
}

void FormHost::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  form_.HostResized(width(), height());
}

void FormHost::closeEvent(QCloseEvent* event) {
  event->ignore();
  form_.Close();
}

void FormHost::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Activating the window gives the focus to its first control again, also after the
  // control lost it by being disabled.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  if (focusWidget() && focusWidget() != this) return;
  if (TControl* control = form_.ActiveControl()) control->SetFocus();
}
