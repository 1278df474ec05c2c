#include "FormHost.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include "FirstExpose.h"
#include "FixedFrameHints.h"
#include "Forms.h"
#include "IconFile.h"
#include "ScreenCentre.h"
#include "TaskBarName.h"
#include "UserTime.h"
#include "WindowSize.h"

namespace velmora::platform {

namespace {

// The device pixels to a logical one that the picture is drawn at: the screen's scale where
// it is whole. At a fractional scale a logical pixel covers a varying number of device
// pixels, and figures drawn larger would no longer keep the 96-dpi geometry pixel for pixel:
// there the picture stays at 1x and Qt scales it.
int PictureScale(qreal ratio) {
  const int whole = qRound(ratio);
  return whole >= 1 && qFuzzyCompare(ratio, qreal(whole)) ? whole : 1;
}

}  // namespace

FormHost::FormHost(TForm& form)
    : form_(form),
      picture_([this](const QRegion& changed) { update(changed); }),
      scaleWatch_(*this, [this] { FollowScale(); }) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

FormHost& HostOf(FormWindow& window) { return static_cast<FormHost&>(window); }

void FormHost::SetTitle(const String& title) { setWindowTitle(QString::fromStdString(title)); }

void FormHost::SetHint(const String& hint) { setToolTip(QString::fromStdString(hint)); }

void FormHost::SetIcon(const String& resource) {
  iconFile_ = QString::fromStdString(resource);
  if (windowHandle() && windowHandle()->isExposed()) {
    setWindowIcon(IconFromFile(iconFile_));
    return;
  }
  // The sizes a title bar shows at once. The larger ones, for switchers and docks, take most
  // of a millisecond to read, which the first picture need not wait for.
  constexpr int kTitleBarLargest = 32;
  setWindowIcon(IconFromFile(iconFile_, kTitleBarLargest));
  AfterTheFirstExpose([host = QPointer<FormHost>(this), file = iconFile_] {
    if (host && host->iconFile_ == file) host->setWindowIcon(IconFromFile(file));
  });
}

void FormHost::FixFrame() {
  winId();
  ApplyFixedFrameHints(windowHandle());
}

void FormHost::SetIconName(const String& name) {
  NameForTaskBar(*this, QString::fromStdString(name));
}

void FormHost::Show() {
  if (!isVisible()) {
    winId();
    StampUserTime(windowHandle());
  }
  show();
}

void FormHost::CentreOnScreen(int outerWidth, int outerHeight) {
  velmora::platform::CentreOnScreen(*this, QSize(outerWidth, outerHeight));
}

void FormHost::ResizeClient(int width, int height, TColor ground, bool fixedFrame) {
  ground_ = ground;
  picture_.Resize(width, height, ground, PictureScale(devicePixelRatioF()));
  ResizeWindow(*this, width, height, fixedFrame);
}

void FormHost::Invalidate(const TRect& r) {
  picture_.AddToUpdateRegion(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
}

QRegion FormHost::DrawableRegion() const {
  std::vector<QRect> holes;
  for (const TControl* control : form_.Controls()) {
    if (!control->Visible) continue;
    const TRect r = control->BoundsRect();
    holes.emplace_back(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  }
  const QSize size = picture_.ClientSize();
  if (holes != drawableHoles_ || size != drawableSize_) {
    drawable_ = QRegion(QRect(QPoint(0, 0), size));
    for (const QRect& hole : holes) drawable_ -= hole;
    drawableHoles_ = std::move(holes);
    drawableSize_ = size;
  }
  return drawable_;
}

DrawingSurface& FormHost::BeginPaint(TColor ground) {
  picture_.BeginPaint(DrawableRegion(), ground);
  recorder_.Figures().clear();
  return recorder_;
}

void FormHost::EndPaint(TColor ground) {
  picture_.EndPaint(std::move(recorder_.Figures()), ground);
  recorder_.Figures().clear();
}

DrawingSurface& FormHost::WindowSurface() { return picture_.WindowSurface(DrawableRegion()); }

void FormHost::FollowScale() {
  const int scale = PictureScale(devicePixelRatioF());
  if (scale == picture_.Scale()) return;
  picture_.Resize(ClientWidth(), ClientHeight(), ground_, scale);
  form_.Invalidate();
}

void FormHost::paintEvent(QPaintEvent* event) {
  const QImage& pixels = picture_.Pixels();
  const int scale = picture_.Scale();
  QPainter painter(this);
  // Clipped to the one rectangle, Qt copies it as a block; clipped to the whole region, it
  // goes row by row.
  for (const QRect& r : event->region()) {
    painter.setClipRect(r);
    painter.drawImage(QRectF(r), pixels, QRectF(r.topLeft() * scale, r.size() * scale));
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

}  // namespace velmora::platform
