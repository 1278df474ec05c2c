#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace velmora::platform {

// xcb hands out its replies in memory to be freed with free().
struct XcbFree {
  void operator()(void* p) const { std::free(p); }
};
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, XcbFree>;

// The atom of that name, made if it does not exist yet; XCB_ATOM_NONE where the server
// gives no answer.
xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name);

}  // namespace velmora::platform
