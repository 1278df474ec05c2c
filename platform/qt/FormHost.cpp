#include "FormHost.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "Forms.h"

FormHost::FormHost(TForm& form)
    : form_(form),
      pixels_(1, 1, QImage::Format_RGB32),
      windowSurface_(pixels_, QRegion(), [this](const QRect& r) { update(r); }) {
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
}

QRegion FormHost::DrawableRegion() const {
  QRegion region(pixels_.rect());
  for (const TControl* control : form_.Controls()) {
    if (!control->Visible) continue;
    const TRect r = control->BoundsRect();
    region -= QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  }
  return region;
}

QRegion FormHost::BeginPaint(TColor ground) {
  const QRegion region = updateRegion_ & DrawableRegion();
  updateRegion_ = QRegion();
  {
    QPainter painter(&pixels_);
    painter.setClipRegion(region);
    painter.fillRect(pixels_.rect(), ToQColor(ground));
  }
  return region;
}

DrawingSurface& FormHost::WindowSurface() {
  windowSurface_.SetClip(DrawableRegion());
  return windowSurface_;
}

void FormHost::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (const QRect& rect : event->region()) painter.drawImage(rect.topLeft(), pixels_, rect);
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
