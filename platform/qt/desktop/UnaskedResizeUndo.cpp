#include "UnaskedResizeUndo.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>

#include "XcbReplies.h"

namespace velmora::platform {

namespace {

// A run of resizes (a drag, a held arrow key) is answered once it has paused this long.
constexpr int kSettleMs = 150;
// Asked again this often while the manager keeps another size, this many times at most: a
// manager may not honour a request while the user still holds the frame.
constexpr int kRetryMs = 300;
constexpr int kMostRetries = 20;

// Found again by its type, which findChild tells by the meta-object.
class UnaskedResizeUndoer final : public QObject {
  Q_OBJECT

 public:
  UnaskedResizeUndoer(QWidget& window, xcb_connection_t* connection)
      : QObject(&window),
        window_(window),
        connection_(connection),
        stateAtom_(connection, "_NET_WM_STATE"),
        managerSized_{LazyAtom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
                      LazyAtom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                      LazyAtom(connection, "_NET_WM_STATE_FULLSCREEN")} {
    timer_.setSingleShot(true);
    timer_.callOnTimeout(this, &UnaskedResizeUndoer::Check);
    window.installEventFilter(this);
  }

  void Hold(const QSize& size) {
    size_ = size;
    retries_ = 0;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Resize && window_.size() != size_) {
      retries_ = 0;
      timer_.start(kSettleMs);
    }
    return false;
  }

 private:
  void Check() {
    QWindow* handle = window_.windowHandle();
    if (!handle || !handle->handle() || !window_.isVisible()) return;
    const auto id = static_cast<xcb_window_t>(handle->winId());
    const QSize device = (QSizeF(size_) * handle->devicePixelRatio()).toSize();
    if (ServerSize(id) == device || ManagerSized(id)) return;
    const std::array<std::uint32_t, 2> values = {static_cast<std::uint32_t>(device.width()),
                                                 static_cast<std::uint32_t>(device.height())};
    // Straight to the server: Qt may take its size for the one asked for already and send
    // nothing.
    xcb_configure_window(connection_, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values.data());
    xcb_flush(connection_);
    if (++retries_ < kMostRetries) timer_.start(kRetryMs);
  }

  QSize ServerSize(xcb_window_t id) const {
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, id), nullptr));
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
  }

  bool ManagerSized(xcb_window_t id) {
    const auto state = ReadProperty32(connection_, id, stateAtom_.Get());
    return std::any_of(managerSized_.begin(), managerSized_.end(), [&](LazyAtom& sized) {
      return std::find(state.begin(), state.end(), sized.Get()) != state.end();
    });
  }

  QWidget& window_;
  xcb_connection_t* connection_ = nullptr;
  LazyAtom stateAtom_;
  std::array<LazyAtom, 3> managerSized_;
  QSize size_;
  int retries_ = 0;
  QTimer timer_;
};

}  // namespace

void UndoUnaskedResizes(QWidget& window, const QSize& size) {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return;
  auto* undoer = window.findChild<UnaskedResizeUndoer*>(QString(), Qt::FindDirectChildrenOnly);
  if (!undoer) undoer = new UnaskedResizeUndoer(window, connection);
  undoer->Hold(size);
}

}  // namespace velmora::platform

#include "UnaskedResizeUndo.moc"
