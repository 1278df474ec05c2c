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

  kFunctionResize = 1u << 1,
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

// The same with the resize function: some managers (openbox) take a window they may not
// resize for one they may not maximise either. The size is held by the window itself then
// (UnaskedResizeUndo.h); the frame still has no resize handles.
constexpr std::array<std::uint32_t, 5> kMaximisableFixedFrameHints = {
    kFixedFrameHints[0], kFixedFrameHints[1] | kFunctionResize, kFixedFrameHints[2], 0, 0};

// A box owned by a window is moved and closed, nothing else.
constexpr std::array<std::uint32_t, 5> kOwnedBoxHints = {
    kHintsFunctions | kHintsDecorations,
    kFunctionMove | kFunctionClose,
    kDecorationBorder | kDecorationTitle | kDecorationMenu,
    0,
    0,
};

enum class Frame { kFixed, kOwnedBox };

// Lives as a child of the window. Qt writes its Motif hints whenever it makes the native
// window (also when it makes it anew, with another id) and whenever the window's flags
// change; each write arrives here as a PropertyNotify, and ours follows it. A notify carries
// the sequence number of the request that made it, so ours is told from Qt's without asking
// the server, a round trip that the window's first picture would wait for. Once the manager
// has said what it allows (_NET_WM_ALLOWED_ACTIONS) and maximising is not among it, a fixed
// frame's hints allow resizing from then on.
class FixedFrameKeeper final : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  FixedFrameKeeper(QWindow* window, xcb_connection_t* connection, Frame frame)
      : QObject(window),
        window_(window),
        frame_(frame),
        connection_(connection),
        hintsAtom_(InternAtom(connection, "_MOTIF_WM_HINTS")),
        allowedAtom_(connection, "_NET_WM_ALLOWED_ACTIONS"),
        maximiseAtoms_{LazyAtom(connection, "_NET_WM_ACTION_MAXIMIZE_HORZ"),
                       LazyAtom(connection, "_NET_WM_ACTION_MAXIMIZE_VERT")} {
    window->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    Write();
  }

  void Write() {
    if (hintsAtom_ == XCB_ATOM_NONE || !window_->handle()) return;
    const auto& hints = frame_ == Frame::kOwnedBox ? kOwnedBoxHints
                        : maximisable_             ? kMaximisableFixedFrameHints
                                                   : kFixedFrameHints;
    // Events carry the low 16 bits of the sequence number.
    ours_.push_back(static_cast<std::uint16_t>(
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, NativeWindow(), hintsAtom_,
                            hintsAtom_, 32, hints.size(), hints.data())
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
    if (!window_->handle() || notify->window != NativeWindow()) return false;
    if (frame_ == Frame::kFixed && !maximisable_ && allowedAtom_.Get() != XCB_ATOM_NONE &&
        notify->atom == allowedAtom_.Get()) {
      if (!MaximisingAllowed()) {
        maximisable_ = true;
        Write();
      }
      return false;
    }
    if (notify->atom != hintsAtom_) return false;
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

  // Also where the manager has taken the list away again, as when the window is unmapped.
  bool MaximisingAllowed() {
    const auto allowed = ReadProperty32(connection_, NativeWindow(), allowedAtom_.Get());
    if (allowed.empty()) return true;
    return std::any_of(maximiseAtoms_.begin(), maximiseAtoms_.end(), [&](LazyAtom& maximise) {
      return std::find(allowed.begin(), allowed.end(), maximise.Get()) != allowed.end();
    });
  }

  QWindow* window_ = nullptr;
  Frame frame_ = Frame::kFixed;
  xcb_connection_t* connection_ = nullptr;
  xcb_atom_t hintsAtom_ = XCB_ATOM_NONE;
  LazyAtom allowedAtom_;
  std::array<LazyAtom, 2> maximiseAtoms_;
  bool maximisable_ = false;
  // Our writes whose notifies have not come yet.
  std::vector<std::uint16_t> ours_;
};

void KeepFrameHints(QWindow* window, Frame frame) {
  xcb_connection_t* connection = X11Connection();
  if (!window || !connection) return;
  if (auto* keeper = window->findChild<FixedFrameKeeper*>(QString(), Qt::FindDirectChildrenOnly)) {
    keeper->Write();
    return;
  }
  new FixedFrameKeeper(window, connection, frame);
}

}  // namespace

void ApplyFixedFrameHints(QWindow* window) { KeepFrameHints(window, Frame::kFixed); }

void ApplyOwnedBoxHints(QWindow* window) {
  KeepFrameHints(window, Frame::kOwnedBox);
  xcb_connection_t* connection = X11Connection();
  if (!window || !connection || !window->handle() || window->isVisible()) return;
  // Before the map, a window sets its own state; Qt adds its own to what it finds there.
  const std::array<xcb_atom_t, 2> state = {InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                           InternAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                      InternAtom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, state.size(),
                      state.data());
  xcb_flush(connection);
}

}  // namespace velmora::platform

#include "FixedFrameHints.moc"
