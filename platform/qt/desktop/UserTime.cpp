/*
 * Copies the server timestamp of a property change on the window into _NET_WM_USER_TIME.
 * StampUserTime hangs a one-shot filter on the window as its child; the filter sees the
 * application's native events, writes at the first match and then deletes itself.
 */
#include "UserTime.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWindow>
#include <cstdint>

#include "XcbReplies.h"

namespace velmora::platform {

namespace {

// Found again by its type, which findChild tells by the meta-object.
class UserTimeStamp final : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  UserTimeStamp(QWindow* window, xcb_connection_t* connection)
      : QObject(window),
        window_(window),
        connection_(connection),
        userTimeAtom_(connection, "_NET_WM_USER_TIME") {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

 protected:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (written_ || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit of response_type marks an event sent with SendEvent; masked off, such an event
    // matches too.
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    // The handle is tested first because winId() would create the native window if there were
    // none.
    if (!window_->handle() || notify->window != static_cast<xcb_window_t>(window_->winId()))
      return false;
    // deleteLater() acts only once control is back in the event loop, and the write below can
    // raise a PropertyNotify of its own; the flag stops a second write.
    written_ = true;
    const std::uint32_t time = notify->time;
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, notify->window, userTimeAtom_.Get(),
                        XCB_ATOM_CARDINAL, 32, 1, &time);
    xcb_flush(connection_);
    deleteLater();
    return false;
  }

 private:
  QWindow* window_ = nullptr;
  xcb_connection_t* connection_ = nullptr;
  LazyAtom userTimeAtom_;
  bool written_ = false;
};

}  // namespace

void StampUserTime(QWindow* window) {
  xcb_connection_t* connection = X11Connection();
  if (!window || !connection) return;
  // One still waiting stamps this show too.
  if (!window->findChild<UserTimeStamp*>(QString(), Qt::FindDirectChildrenOnly))
    new UserTimeStamp(window, connection);
}

}  // namespace velmora::platform

#include "UserTime.moc"
