#include "ScreenCentre.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "ProgramPlacement.h"
#include "XcbReplies.h"

namespace velmora::platform {

namespace {

QPoint CentredCorner(const QRect& area, const QSize& outer) {
  return {area.x() + (area.width() - outer.width()) / 2,
          area.y() + (area.height() - outer.height()) / 2};
}

// Waits until the window is exposed and its manager has said what frame it drew
// (_NET_FRAME_EXTENTS, which may come after the first expose), then centres that frame if it
// is not centred already. Qt's own idea of the frame is not used where the manager tells: Qt
// keeps the first margins it finds, and finds none, or the wrong ones, when it looks before
// the manager has framed the window. A frame that changes later (openbox adds a handle once
// the window may be resized) is centred again while the window is still where it was put;
// once it is elsewhere (moved, maximised), the window is left alone. A manager that tells
// nothing, or none at all, is taken at what Qt finds at the first expose: with no frame, the
// window itself is centred.
class FrameRecentrer final : public QObject, public QAbstractNativeEventFilter {
 public:
  FrameRecentrer(QWindow* window, QRect area, xcb_connection_t* connection)
      : QObject(window), window_(window), area_(area), connection_(connection) {
    if (connection_) {
      extentsAtom_.emplace(connection_, "_NET_FRAME_EXTENTS");
      supportedAtom_.emplace(connection_, "_NET_SUPPORTED");
      QCoreApplication::instance()->installNativeEventFilter(this);
    }
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed() &&
        !exposed_) {
      exposed_ = true;
      window_->removeEventFilter(this);
      TryCentre();
    }
    return false;
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (!exposed_ || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notify->atom != ExtentsAtom() || !window_->handle() || notify->window != NativeWindow())
      return false;
    if (!placed_) {
      TryCentre();
    } else if (ClientOnScreen() == placedClient_ && window_->size() == placedSize_) {
      TryCentre();
    } else {
      deleteLater();
    }
    return false;
  }

 private:
  xcb_window_t NativeWindow() const { return static_cast<xcb_window_t>(window_->winId()); }

  xcb_atom_t ExtentsAtom() const {
    return extentsAtom_ ? extentsAtom_->Get() : xcb_atom_t{XCB_ATOM_NONE};
  }

  void TryCentre() {
    if (ExtentsAtom() == XCB_ATOM_NONE) return CentreWith(window_->frameMargins());
    const auto extents = ReadProperty32(connection_, NativeWindow(), ExtentsAtom());
    // Left, right, top, bottom.
    if (extents.size() == 4)
      return CentreWith(QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                                 static_cast<int>(extents[1]), static_cast<int>(extents[3])));
    if (!ManagerTellsFrames()) CentreWith(window_->frameMargins());
  }

  bool ManagerTellsFrames() const {
    const auto supported = ReadProperty32(connection_, Root(), supportedAtom_->Get());
    return std::find(supported.begin(), supported.end(), ExtentsAtom()) != supported.end();
  }

  xcb_window_t Root() const {
    return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  }

  // Where the server has the client area now: Qt hears of a move only when it is done.
  QPoint ClientOnScreen() const {
    const XcbReply<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, NativeWindow(), Root(), 0, 0),
        nullptr));
    return place ? QPoint(place->dst_x, place->dst_y) : QPoint();
  }

  void CentreWith(const QMargins& frame) {
    const QPoint corner = CentredCorner(area_, window_->size().grownBy(frame));
    const QPoint client = corner + QPoint(frame.left(), frame.top());
    if (window_->position() != client) window_->setFramePosition(corner);
    if (ExtentsAtom() == XCB_ATOM_NONE) {
      deleteLater();
      return;
    }
    placed_ = true;
    placedClient_ = client;
    placedSize_ = window_->size();
  }

  QWindow* window_ = nullptr;
  QRect area_;
  xcb_connection_t* connection_ = nullptr;
  mutable std::optional<LazyAtom> extentsAtom_;
  mutable std::optional<LazyAtom> supportedAtom_;
  bool exposed_ = false;
  // Where the client area was put, at what size.
  bool placed_ = false;
  QPoint placedClient_;
  QSize placedSize_;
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
  MarkPlacedByProgram(handle);
  new FrameRecentrer(handle, area, X11Connection());
}

}  // namespace velmora::platform
