#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace velmora::platform {

// xcb hands out its replies in memory to be freed with free().
struct XcbFree {
  void operator()(void* p) const { std::free(p); }
};
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, XcbFree>;

// The X11 connection of the running application; none on other platforms (the offscreen
// platform answers for the X11 interface too, with no connection behind it).
xcb_connection_t* X11Connection();

// The atom of that name, made if it does not exist yet; XCB_ATOM_NONE where the server
// gives no answer.
xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name);

// An atom asked for at once and read when first needed: the request goes out with the
// others, and nothing waits for its answer before then, when it has mostly come already.
class LazyAtom {
 public:
  LazyAtom(xcb_connection_t* connection, std::string_view name);
  ~LazyAtom();
  LazyAtom(const LazyAtom&) = delete;
  LazyAtom& operator=(const LazyAtom&) = delete;

  // XCB_ATOM_NONE where the server gives no answer.
  xcb_atom_t Get();

 private:
  xcb_connection_t* connection_ = nullptr;
  xcb_intern_atom_cookie_t cookie_{};
  bool read_ = false;
  xcb_atom_t atom_ = XCB_ATOM_NONE;
};

// The values of a window's 32-bit property (CARDINAL, ATOM, WM_SIZE_HINTS, ...), whatever its
// type; empty where the window has no such property or it is not 32-bit.
std::vector<std::uint32_t> ReadProperty32(xcb_connection_t* connection, xcb_window_t window,
                                          xcb_atom_t property);

}  // namespace velmora::platform
