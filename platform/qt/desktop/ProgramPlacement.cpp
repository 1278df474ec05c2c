#include "ProgramPlacement.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWindow>
#include <cstdint>

#include "XcbReplies.h"

namespace velmora::platform {

namespace {

// WM_SIZE_HINTS flags.
enum : std::uint32_t {
  kUserPosition = 1u << 0,
  kUserSize = 1u << 1,
  kProgramPosition = 1u << 2,
  kProgramSize = 1u << 3,
};

// Lives as a child of the window and hears every change of its size hints: those that still
// say the user's are read and written back as the program's. Its own write then reads as
// the program's and ends there.
class ProgramPlacementKeeper final : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  ProgramPlacementKeeper(QWindow* window, xcb_connection_t* connection)
      : QObject(window), window_(window), connection_(connection) {
    QCoreApplication::instance()->installNativeEventFilter(this);
    Rewrite();
  }

  void Rewrite() {
    if (!window_->handle()) return;
    const auto id = static_cast<xcb_window_t>(window_->winId());
    auto hints = ReadProperty32(connection_, id, XCB_ATOM_WM_NORMAL_HINTS);
    if (hints.empty() || !(hints[0] & (kUserPosition | kUserSize))) return;
    std::uint32_t& flags = hints[0];
    if (flags & kUserPosition) flags = (flags & ~kUserPosition) | kProgramPosition;
    if (flags & kUserSize) flags = (flags & ~kUserSize) | kProgramSize;
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, static_cast<std::uint32_t>(hints.size()),
                        hints.data());
    xcb_flush(connection_);
  }

 protected:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notify->atom == XCB_ATOM_WM_NORMAL_HINTS && notify->state == XCB_PROPERTY_NEW_VALUE &&
        window_->handle() && notify->window == static_cast<xcb_window_t>(window_->winId()))
      Rewrite();
    return false;
  }

 private:
  QWindow* window_ = nullptr;
  xcb_connection_t* connection_ = nullptr;
};

}  // namespace

void MarkPlacedByProgram(QWindow* window) {
  xcb_connection_t* connection = X11Connection();
  if (!window || !connection) return;
  if (auto* keeper =
          window->findChild<ProgramPlacementKeeper*>(QString(), Qt::FindDirectChildrenOnly)) {
    keeper->Rewrite();
    return;
  }
  new ProgramPlacementKeeper(window, connection);
}

}  // namespace velmora::platform

#include "ProgramPlacement.moc"
