#include "TaskBarName.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QString>
#include <QWidget>
#include <QWindow>

#include "XcbReplies.h"

namespace velmora::platform {

namespace {

// Lives as a child of the widget, and writes the ICCCM name whenever Qt makes the native
// window: Qt itself never writes it.
class IcccmIconName final : public QObject {
  Q_OBJECT

 public:
  IcccmIconName(QWidget& window, xcb_connection_t* connection)
      : QObject(&window), window_(window), connection_(connection) {
    window.installEventFilter(this);
  }

  void Set(const QString& name) {
    // WM_ICON_NAME is Latin-1 text (STRING); a name outside it reads as the EWMH one.
    name_ = name.toLatin1();
    Write();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated)
      Write();
    return false;
  }

 private:
  void Write() {
    QWindow* handle = window_.windowHandle();
    if (!handle || !handle->handle()) return;
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(handle->winId()), XCB_ATOM_WM_ICON_NAME,
                        XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(name_.size()),
                        name_.constData());
    xcb_flush(connection_);
  }

  QWidget& window_;
  xcb_connection_t* connection_ = nullptr;
  QByteArray name_;
};

}  // namespace

void NameForTaskBar(QWidget& window, const QString& name) {
  window.setWindowIconText(name);
  xcb_connection_t* connection = X11Connection();
  if (!connection) return;
  auto* icccm = window.findChild<IcccmIconName*>(QString(), Qt::FindDirectChildrenOnly);
  if (!icccm) icccm = new IcccmIconName(window, connection);
  icccm->Set(name);
}

}  // namespace velmora::platform

#include "TaskBarName.moc"
