/*
 * Wraps xcb's split of request and reply: sending yields a cookie at once, and fetching by that
 * cookie blocks until the server answers. InternAtom and ReadProperty32 do both in one call, while
 * LazyAtom sends in its constructor and fetches in Get().
 */
#include "XcbReplies.h"

#include <QGuiApplication>

namespace velmora::platform {

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name) {
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
  const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

LazyAtom::LazyAtom(xcb_connection_t* connection, std::string_view name)
    : connection_(connection),
      cookie_(
          xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data())) {}

LazyAtom::~LazyAtom() {
  // xcb would otherwise hold the unread reply until the connection closes.
  if (!read_) xcb_discard_reply(connection_, cookie_.sequence);
}

xcb_atom_t LazyAtom::Get() {
  if (!read_) {
    // Set before the fetch, since a cookie's reply can be taken only once: after a failure, later
    // calls return XCB_ATOM_NONE without asking again.
    read_ = true;
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection_, cookie_, nullptr));
    if (reply) atom_ = reply->atom;
  }
  return atom_;
}

std::vector<std::uint32_t> ReadProperty32(xcb_connection_t* connection, xcb_window_t window,
                                          xcb_atom_t property) {
  // Far more than any property read here holds.
  constexpr std::uint32_t kMostValues = 1024;
  const auto cookie =
      xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, kMostValues);
  const XcbReply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection, cookie, nullptr));
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes: 12 bytes give three values.
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

}  // namespace velmora::platform
