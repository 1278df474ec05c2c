#include "MapRequestRetry.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "XcbReplies.h"

namespace velmora::platform {

namespace {

constexpr int kIntervalMs = 1000;
// Half a minute of asking: a manager that still does not answer is not going to.
constexpr int kMostRequests = 30;

class MapRequestRetry final : public QObject {
 public:
  explicit MapRequestRetry(xcb_connection_t* connection)
      : QObject(QCoreApplication::instance()), connection_(connection) {
    timer_.setInterval(kIntervalMs);
    timer_.callOnTimeout(this, &MapRequestRetry::CheckPending);
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt sends a window its show event just before it asks for the map.
    if (event->type() == QEvent::Show && watched->isWindowType()) {
      auto* window = static_cast<QWindow*>(watched);
      if (window->isTopLevel()) Watch(window);
    }
    return false;
  }

 private:
  struct Pending {
    QPointer<QWindow> window;
    int requests = 0;
  };

  void Watch(QWindow* window) {
    const bool known = std::any_of(pending_.begin(), pending_.end(),
                                   [window](const Pending& p) { return p.window == window; });
    if (!known) pending_.push_back({window});
    // Started anew: no window is looked at before a full second has passed since its show.
    timer_.start();
  }

  void CheckPending() {
    std::erase_if(pending_, [this](Pending& p) { return Settled(p); });
    if (pending_.empty()) timer_.stop();
  }

  // Whether the window needs nothing more; otherwise asks for its map again.
  bool Settled(Pending& pending) {
    QWindow* window = pending.window;
    if (!window || !window->isVisible() || !window->handle() || window->isExposed()) return true;
    if (wmState_ == XCB_ATOM_NONE) wmState_ = InternAtom(connection_, "WM_STATE");
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto attributesCookie = xcb_get_window_attributes(connection_, id);
    const auto stateCookie = xcb_get_property(connection_, 0, id, wmState_, XCB_ATOM_ANY, 0, 0);
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection_, attributesCookie, nullptr));
    const XcbReply<xcb_get_property_reply_t> state(
        xcb_get_property_reply(connection_, stateCookie, nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_UNMAPPED) return true;
    if (state && state->type != XCB_ATOM_NONE) return true;
    if (++pending.requests > kMostRequests) return true;
    xcb_map_window(connection_, id);
    xcb_flush(connection_);
    return false;
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_atom_t wmState_ = XCB_ATOM_NONE;
  QTimer timer_;
  std::vector<Pending> pending_;
};

}  // namespace

void RetryUnansweredMapRequests() {
  if (xcb_connection_t* connection = X11Connection()) new MapRequestRetry(connection);
}

}  // namespace velmora::platform
