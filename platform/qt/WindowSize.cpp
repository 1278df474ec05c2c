#include "WindowSize.h"

#include <QGuiApplication>
#include <QWidget>

namespace velmora::platform {

void ResizeWindow(QWidget& window, int width, int height, bool fixedFrame) {
  // The limits are lifted before the resize and set after it, once they equal the size: set
  // while the size differs, each would resize the window to a size of its own first.
  window.setMinimumSize(0, 0);
  window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  window.resize(width, height);
  if (!fixedFrame || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  window.setMinimumSize(width, height);
  window.setMaximumSize(width, height);
}

}  // namespace velmora::platform
