#include "ScreenCentre.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace velmora::platform {

namespace {

QPoint CentredCorner(const QRect& area, const QSize& outer) {
  return {area.x() + (area.width() - outer.width()) / 2,
          area.y() + (area.height() - outer.height()) / 2};
}

// Waits for the first expose, when the manager has framed the window, and centres the real
// frame if it differs from the one asked for. Then it goes.
class FrameRecentrer final : public QObject {
 public:
  FrameRecentrer(QWindow* window, QRect area) : QObject(window), window_(window), area_(area) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || event->type() != QEvent::Expose || !window_->isExposed())
      return false;
    // With no frame at all (no manager), the window itself is what is centred.
    const QSize outer = window_->size().grownBy(window_->frameMargins());
    const QPoint corner = CentredCorner(area_, outer);
    if (window_->framePosition() != corner) window_->setFramePosition(corner);
    deleteLater();
    window_->removeEventFilter(this);
    return false;
  }

 private:
  QWindow* window_ = nullptr;
  QRect area_;
};

}  // namespace

void CentreOnScreen(QWidget& window, const QSize& outerSize) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QPoint corner = CentredCorner(area, outerSize);
  QWindow* handle = window.windowHandle();
  if (!handle) {
    window.move(corner);
    return;
  }
  // The frame's corner, not the client's: the manager keeps the frame's top-left there.
  handle->setFramePosition(corner);
  new FrameRecentrer(handle, area);
}

}  // namespace velmora::platform
