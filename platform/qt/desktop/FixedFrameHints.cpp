#include "FixedFrameHints.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "XcbReplies.h"

namespace velmora::platform {

namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
enum : std::uint32_t {
  kHintsFunctions = 1u << 0,
  kHintsDecorations = 1u << 1,

  kFunctionMove = 1u << 2,
  kFunctionMinimize = 1u << 3,
  kFunctionMaximize = 1u << 4,
  kFunctionClose = 1u << 5,

  kDecorationBorder = 1u << 1,
  kDecorationTitle = 1u << 3,
  kDecorationMenu = 1u << 4,
  kDecorationMinimize = 1u << 5,
  kDecorationMaximize = 1u << 6,
};

constexpr std::array<std::uint32_t, 5> kFixedFrameHints = {
    kHintsFunctions | kHintsDecorations,
    kFunctionMove | kFunctionMinimize | kFunctionMaximize | kFunctionClose,
    kDecorationBorder | kDecorationTitle | kDecorationMenu | kDecorationMinimize |
        kDecorationMaximize,
    0,
    0,
};

// Lives as a child of the window. Qt writes its Motif hints whenever it makes the native
// window (also when it makes it anew, with another id) and whenever the window's flags
// change; each write arrives here as a PropertyNotify, and ours follows it. A notify carries
// the sequence number of the request that made it, so ours is told from Qt's without asking
// the server, a round trip that the window's first picture would wait for.
class FixedFrameKeeper final : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  FixedFrameKeeper(QWindow* window, xcb_connection_t* connection)
      : QObject(window),
        window_(window),
        connection_(connection),
        hintsAtom_(InternAtom(connection, "_MOTIF_WM_HINTS")) {
    window->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    Write();
  }

  void Write() {
    if (hintsAtom_ == XCB_ATOM_NONE || !window_->handle()) return;
    // Events carry the low 16 bits of the sequence number.
    ours_.push_back(static_cast<std::uint16_t>(
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, NativeWindow(), hintsAtom_,
                            hintsAtom_, 32, kFixedFrameHints.size(), kFixedFrameHints.data())
            .sequence));
    xcb_flush(connection_);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated) {
      Write();
    }
    return false;
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notify->atom != hintsAtom_ || !window_->handle() || notify->window != NativeWindow())
      return false;
    // The notifies come in the order of the writes: those before ours were Qt's.
    const auto mine = std::find(ours_.begin(), ours_.end(), notify->sequence);
    if (mine != ours_.end())
      ours_.erase(ours_.begin(), mine + 1);
    else
      Write();
    return false;
  }

 private:
  xcb_window_t NativeWindow() const { return static_cast<xcb_window_t>(window_->winId()); }

  QWindow* window_ = nullptr;
  xcb_connection_t* connection_ = nullptr;
  xcb_atom_t hintsAtom_ = XCB_ATOM_NONE;
  // Our writes whose notifies have not come yet.
  std::vector<std::uint16_t> ours_;
};

}  // namespace

void ApplyFixedFrameHints(QWindow* window) {
  // The offscreen platform answers for the X11 interface too, with no connection behind it.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!window || !connection) return;
  if (auto* keeper = window->findChild<FixedFrameKeeper*>(QString(), Qt::FindDirectChildrenOnly)) {
    keeper->Write();
    return;
  }
  new FixedFrameKeeper(window, connection);
}

}  // namespace velmora::platform

#include "FixedFrameHints.moc"
