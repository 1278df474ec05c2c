#include "WindowSize.h"

#include "UnaskedResizeUndo.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Lives as a child of the widget. Qt hands a widget's base size to its native window when the
// size changes, not when the native window is made: made after the size was set (a form is
// sized before it is shown), the window gets it here.
// Found again by its type, which findChild tells by the meta-object.
class BaseSizeCarrier final : public QObject {
  Q_OBJECT

 public:
  explicit BaseSizeCarrier(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated &&
        window_.windowHandle()) {
      window_.windowHandle()->setBaseSize(window_.baseSize());
    }
    return false;
  }

 private:
  QWidget& window_;
};

// Scaled, Qt asks an X11 manager for size steps of the scale rounded, counted from a base of
// minus the same: at 1.5 and 1.75 steps of 2 device pixels from -2, so an odd width or height
// is cut down to the step below and reads back one logical pixel short. Steps counted from the
// size asked for reach it exactly; the manager still may not make the window smaller, which a
// fixed frame never is, and maximises and restores in steps from there.
void CountSizeStepsFrom(QWidget& window, QSize size) {
  if (!window.findChild<BaseSizeCarrier*>(QString(), Qt::FindDirectChildrenOnly))
    new BaseSizeCarrier(window);
  window.setBaseSize(size);
}

}  // namespace

namespace velmora::platform {

void ResizeWindow(QWidget& window, int width, int height, bool fixedFrame) {
  const QSize size(width, height);
  const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  // A size the window already has came from the manager (a maximised one, say): the window
  // keeps the limits, the base and the size to return to that the program asked for.
  if (fixedFrame && !wayland && window.size() == size && window.minimumSize() != QSize(0, 0))
    return;
  // The limits are lifted before the resize and set after it, once they equal the size: set
  // while the size differs, each would resize the window to a size of its own first.
  window.setMinimumSize(0, 0);
  window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (fixedFrame && !wayland && window.size() != size) CountSizeStepsFrom(window, size);
  window.resize(size);
  if (!fixedFrame) return;
  window.setMinimumSize(size);
  if (!wayland) {
    // No smaller, which every manager keeps to; no larger would take maximising away.
    UndoUnaskedResizes(window, size);
    return;
  }
  window.setMaximumSize(size);
}

}  // namespace velmora::platform

#include "WindowSize.moc"
