#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>

class QScreen;
class QWidget;
class QWindow;

namespace velmora::platform {

// Tells a top-level widget's owner when the device pixels to a logical one may have changed,
// through what Qt documents for it: the window went to another screen (QWindow's
// screenChanged), the screen's logical resolution changed, which Qt's scaling follows (as on
// X with a new Xft.dpi), and, from Qt 6.6 on, Qt's own word that the window's ratio changed
// (QEvent::DevicePixelRatioChange, as when a Wayland output takes another scale).
class ScaleWatch final : public QObject {
 public:
  // scaleMayHaveChanged: read the widget's devicePixelRatioF() again. It runs on the widget's
  // thread, after Qt's own handling of the change.
  ScaleWatch(QWidget& widget, std::function<void()> scaleMayHaveChanged);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The widget's window once it has one: it is made when the widget is first shown or its
  // native id asked for.
  void FollowWindow();
  void FollowScreen(QScreen* screen);

  QWidget& widget_;
  const std::function<void()> scaleMayHaveChanged_;
  QPointer<QWindow> window_;
  QMetaObject::Connection screenResolution_;
};

}  // namespace velmora::platform
