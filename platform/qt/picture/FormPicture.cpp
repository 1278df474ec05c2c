#include "FormPicture.h"

#include <QPainter>
#include <algorithm>

#include "FigurePainting.h"
#include "QtColour.h"

namespace velmora::platform {

namespace {

// A plain loop: a painter made for a few strips costs more than their fill.
void FillRegion(QImage& image, const QRegion& region, QRgb colour) {
  QRgb* const pixels = reinterpret_cast<QRgb*>(image.bits());
  const qsizetype stride = image.bytesPerLine() / sizeof(QRgb);
  for (const QRect& r : region)
    for (int y = r.top(); y <= r.bottom(); ++y)
      std::fill_n(pixels + y * stride + r.left(), r.width(), colour);
}

}  // namespace

FormPicture::FormPicture(Changed changed)
    : changed_(std::move(changed)),
      pixels_(1, 1, QImage::Format_RGB32),
      windowSurface_(QRegion(),
                     [this](const CanvasFigure& figure, const QRegion& touched) {
                       DrawnOutsidePaint(figure, touched);
                     }),
      unknown_(pixels_.rect()) {
  pixels_.fill(ToQColor(shownGround_));
}

void FormPicture::Resize(int width, int height, TColor ground, int scale) {
  const bool rescaled = scale != scale_;
  if (ClientSize() == QSize(width, height) && !rescaled) return;
  QImage resized(qMax(width, 1) * scale, qMax(height, 1) * scale, QImage::Format_RGB32);
  resized.fill(ToQColor(ground));
  if (rescaled) {
    // Pixels of another scale are of no use: everything is drawn anew.
    updateRegion_ = QRegion();
    paintRegion_ = QRegion();
    shown_.clear();
    scale_ = scale;
    windowSurface_.SetScale(scale);
    windowDrawable_ = QRegion();
  } else {
    QPainter painter(&resized);
    painter.drawImage(0, 0, pixels_);
  }
  pixels_.swap(resized);
  // Marks reach only as far as the pixels they were made for.
  marks_.clear();
  keptBytes_ = 0;
  updateRegion_ &= pixels_.rect();
  paintRegion_ &= pixels_.rect();
  unknown_ = pixels_.rect();
}

void FormPicture::Fill(TColor ground) {
  pixels_.fill(ToQColor(ground));
  unknown_ = pixels_.rect();
  Show(pixels_.rect());
}

QRegion FormPicture::ToDevice(const QRegion& region) const {
  if (scale_ == 1) return region;
  QRegion device;
  for (const QRect& r : region) device += ToDevice(r);
  return device;
}

void FormPicture::BeginPaint(const QRegion& drawable, TColor ground) {
  paintRegion_ = updateRegion_ & ToDevice(drawable);
  updateRegion_ = QRegion();
  // On another ground no pixel shows the new paint's figures.
  if (ground != shownGround_) {
    shownGround_ = ground;
    unknown_ = pixels_.rect();
  }
  const QRegion erased = paintRegion_ & unknown_;
  if (erased.isEmpty()) return;
  FillRegion(pixels_, erased, ToQRgb(ground));
}

QRegion FormPicture::Differing(const std::vector<CanvasFigure>& figures) const {
  if (figures.size() != shown_.size()) return pixels_.rect();
  QRegion differing;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    if (figures[i] == shown_[i]) continue;
    differing += FigureCover(shown_[i]);
    differing += FigureCover(figures[i]);
  }
  return differing & pixels_.rect();
}

void FormPicture::EndPaint(std::vector<CanvasFigure> figures, TColor ground) {
  for (CanvasFigure& figure : figures) figure = figure.ScaledBy(scale_);
  // Outside the covers of the figures that differ, the same figures meet the same ground.
  unknown_ += Differing(figures);
  const QRegion redraw = paintRegion_ & unknown_;
  if (!redraw.isEmpty()) {
    FillRegion(pixels_, redraw, ToQRgb(ground));
    for (const CanvasFigure& figure : figures) {
      if (!redraw.intersects(FigureBounds(figure))) continue;
      const QRegion touched = redraw & FigureCover(figure);
      if (!touched.isEmpty()) Draw(figure, touched);
    }
    Show(redraw);
  }
  unknown_ -= paintRegion_;
  paintRegion_ = QRegion();
  shown_ = std::move(figures);
  // What the picture keeps (FormPicture.h) holds again: the paint's region shows its figures.
}

void FormPicture::DrawnOutsidePaint(const CanvasFigure& figure, const QRegion& touched) {
  // Drawn over the pixels, a figure gives what a paint of the shown figures and then this one
  // gives, and a not-xor figure drawn again over the last one takes it off. A list grown long
  // without a paint stops growing.
  constexpr std::size_t kMostShown = 256;
  if (!touched.isEmpty()) Draw(figure, touched);
  if (figure.pen.Mode == pmNotXor && !shown_.empty() && shown_.back() == figure) {
    shown_.pop_back();
    // Taken off, a figure is seldom drawn again soon.
    Forget(figure);
  } else if (shown_.size() < kMostShown)
    shown_.push_back(figure);
  else
    unknown_ += touched;
  // Under the controls it was left out.
  unknown_ += (FigureCover(figure) & pixels_.rect()) - windowSurface_.Clip();
  Show(touched);
}

void FormPicture::Draw(const CanvasFigure& figure, const QRegion& region) {
  ++draws_;
  if (const auto kept = KeptFor(figure); kept != marks_.end()) {
    kept->lastDrawn = draws_;
    kept->marks.Paint(pixels_, region);
    return;
  }
  FigureMarks made(figure, pixels_.rect());
  made.Paint(pixels_, region);
  // A quarter of the picture's own bytes: at any scale, twice what a window of moving lines
  // like the clock's border needs for one of its cycles.
  const qsizetype budget = pixels_.sizeInBytes() / 4;
  keptBytes_ += made.Bytes();
  marks_.push_back({std::move(made), draws_});
  while (keptBytes_ > budget) {
    const auto oldest = std::min_element(
        marks_.begin(), marks_.end(),
        [](const KeptMarks& l, const KeptMarks& r) { return l.lastDrawn < r.lastDrawn; });
    keptBytes_ -= oldest->marks.Bytes();
    marks_.erase(oldest);
  }
}

std::vector<FormPicture::KeptMarks>::iterator FormPicture::KeptFor(const CanvasFigure& figure) {
  return std::find_if(marks_.begin(), marks_.end(),
                      [&](const KeptMarks& kept) { return kept.marks.Figure() == figure; });
}

void FormPicture::Forget(const CanvasFigure& figure) {
  const auto kept = KeptFor(figure);
  if (kept == marks_.end()) return;
  keptBytes_ -= kept->marks.Bytes();
  marks_.erase(kept);
}

void FormPicture::Show(const QRegion& region) const {
  if (scale_ == 1) {
    changed_(region);
    return;
  }
  QRegion logical;
  for (const QRect& r : region)
    logical += QRect(QPoint(r.left() / scale_, r.top() / scale_),
                     QPoint(r.right() / scale_, r.bottom() / scale_));
  changed_(logical);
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
