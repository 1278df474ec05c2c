/*
 * Reaches the screen in steps: the widget's events lead to its window and the window to its
 * screen, and a possible scale change noticed at any of the three runs the same callback.
 */
#include "ScaleWatch.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <utility>

namespace velmora::platform {

ScaleWatch::ScaleWatch(QWidget& widget, std::function<void()> scaleMayHaveChanged)
    : widget_(widget), scaleMayHaveChanged_(std::move(scaleMayHaveChanged)) {
  widget_.installEventFilter(this);
  FollowWindow();
}

// False throughout, so the widget still receives what is watched here.
bool ScaleWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &widget_) return false;
  switch (event->type()) {
    case QEvent::WinIdChange:
    case QEvent::Show:
      FollowWindow();
      break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
      scaleMayHaveChanged_();
      break;
#endif
    default:
      break;
  }
  return false;
}

void ScaleWatch::FollowWindow() {
  QWindow* window = widget_.windowHandle();
  // Show can recur with the same window; connecting again would run the callback twice for one
  // change.
  if (window == nullptr || window == window_) return;
  if (window_) disconnect(window_, nullptr, this, nullptr);
  window_ = window;
  connect(window, &QWindow::screenChanged, this, [this](QScreen* screen) {
    FollowScreen(screen);
    scaleMayHaveChanged_();
  });
  FollowScreen(window->screen());
}

void ScaleWatch::FollowScreen(QScreen* screen) {
  // Dropped first, or the screen just left would go on reporting its resolution changes.
  disconnect(screenResolution_);
  if (screen == nullptr) return;
  screenResolution_ = connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                              [this] { scaleMayHaveChanged_(); });
}

}  // namespace velmora::platform
