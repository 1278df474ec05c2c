#include "FormHost.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "Forms.h"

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
  if (ground != shownGround_) faithful_ = QRegion();
  if (before_.size() != pixels_.size()) before_ = QImage(pixels_.size(), QImage::Format_RGB32);
  paintRects_.assign(region.begin(), region.end());
  paintGround_ = ground;
  erased_.Reset(pixels_.width(), pixels_.height());
  erasedSpans_.clear();
  added_.clear();
  erased_.Mark(region - faithful_, added_);
  erased_.Mark(stale_.Marked(), added_);
  EraseTiles(added_);
  return region;
}

// Saves what the tiles show, for telling afterwards what changed, and erases them inside
// the paint's region.
void FormHost::EraseTiles(const std::vector<int>& tiles) {
  if (tiles.empty()) return;
  spans_.clear();
  ClipSpans(erased_.SpansOf(tiles), paintRects_, spans_);
  CopySpans(pixels_, before_, spans_);
  FillSpans(pixels_, spans_, ToQRgb(paintGround_));
  erasedSpans_.insert(erasedSpans_.end(), spans_.begin(), spans_.end());
}

const std::vector<int>& FormHost::TilesOf(const CanvasFigure& figure) {
  if (!FigureRaster::Covers(figure)) {
    const QRect r = FigureBounds(figure) & pixels_.rect();
    std::vector<Span> rows;
    for (int y = r.top(); y <= r.bottom(); y += TileSet::kSize)
      rows.push_back({y, r.left(), r.right() + 1});
    rows.push_back({r.bottom(), r.left(), r.right() + 1});
    boundsTiles_ = erased_.TilesOf(rows);
    return boundsTiles_;
  }
  FigureRaster::Coverage& coverage = raster_.Of(figure, pixels_.size());
  if (!coverage.tiled) {
    std::vector<Span> all = coverage.pen;
    all.insert(all.end(), coverage.brush.begin(), coverage.brush.end());
    coverage.tiles = erased_.TilesOf(all);
    coverage.tiled = true;
  }
  return coverage.tiles;
}

// Erases, to redraw, where the new figures may set pixels otherwise than the last paint
// did: under any figure that differs from the one drawn in its place last time. Elsewhere
// the same operations, in the same order, meet the same ground.
void FormHost::EraseDifferences(const std::vector<CanvasFigure>& figures) {
  added_.clear();
  if (figures.size() != shown_.size()) {
    QRegion all;
    for (const QRect& r : paintRects_) all += r;
    erased_.Mark(all, added_);
  } else {
    for (std::size_t i = 0; i < figures.size(); ++i) {
      if (figures[i] == shown_[i]) continue;
      erased_.Mark(TilesOf(figures[i]), added_);
      erased_.Mark(TilesOf(shown_[i]), added_);
    }
  }
  EraseTiles(added_);
}

void FormHost::Redraw(const CanvasFigure& figure) {
  if (!erased_.AnyMarked(TilesOf(figure))) return;
  if (!FigureRaster::Covers(figure)) {
    QRegion erased;
    for (const QRect& r : CoverRects(erasedSpans_)) erased += r;
    PaintFigure(pixels_, figure, erased);
    return;
  }
  const FigureRaster::Coverage& coverage = raster_.Of(figure, pixels_.size());
  const auto addErased = [&](const std::vector<Span>& spans) {
    spans_.clear();
    ClipSpans(spans, paintRects_, spans_);
    erased_.Clip(spans_, inside_);
  };
  inside_.clear();
  addErased(coverage.brush);
  const std::size_t brushSpans = inside_.size();
  addErased(coverage.pen);
  const std::span<const Span> all(inside_);
  PaintCoverage(pixels_, figure, all.first(brushSpans), all.subspan(brushSpans));
}

void FormHost::EndPaint(const QRegion& region, std::vector<CanvasFigure> figures, TColor ground) {
  EraseDifferences(figures);
  faithful_ = figures == shown_ && ground == shownGround_ ? faithful_ + region : region;
  shown_ = std::move(figures);
  shownGround_ = ground;
  if (!stale_.Empty()) {
    // Tiles drawn on outside the region still do not show this paint.
    QRegion stale;
    for (const QRect& r : CoverRects(stale_.SpansOf(stale_.Marked()))) stale += r;
    faithful_ -= stale - region;
    stale_.Reset(pixels_.width(), pixels_.height());
  }
  if (erasedSpans_.empty()) return;
  for (const CanvasFigure& figure : shown_) Redraw(figure);
  Show(CoverRects(ChangedSpans(before_, pixels_, erasedSpans_)));
  erasedSpans_.clear();
}

void FormHost::Show(const std::vector<QRect>& rects) {
  for (const QRect& r : rects) update(r);
}

DrawingSurface& FormHost::WindowSurface() {
  windowSurface_.SetClip(DrawableRegion());
  return windowSurface_;
}

void FormHost::paintEvent(QPaintEvent* event) {
  // A few rows at a time: Qt hands a copy of many rows to a pool of threads, and waking
  // them costs more than the copy.
  constexpr int kRowsPerCopy = 48;
  QPainter painter(this);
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
