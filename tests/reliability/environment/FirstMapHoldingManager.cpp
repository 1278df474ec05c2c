// A window manager that never answers a window's first map request, as openbox 3.6.1 does
// for one that reaches it while it starts. Every map request is written to stdout as
// "map-request WINDOW". With "map-later" it maps a window, in the normal state, on its
// second request; with "iconify" it takes a window on in the iconic state at once and
// maps nothing. "ready" follows once it has the screen.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>

namespace {

constexpr std::uint32_t kNormalState = 1;
constexpr std::uint32_t kIconicState = 3;

xcb_atom_t WmState(xcb_connection_t* connection) {
  const auto cookie = xcb_intern_atom(connection, 0, 8, "WM_STATE");
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void SetState(xcb_connection_t* connection, xcb_atom_t wmState, xcb_window_t window,
              std::uint32_t state) {
  const std::uint32_t value[] = {state, XCB_WINDOW_NONE};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, wmState, wmState, 32, 2, value);
}

// Moves and sizes go through as asked.
void Configure(xcb_connection_t* connection, const xcb_configure_request_event_t& request) {
  std::uint32_t values[7];
  int count = 0;
  const std::uint16_t mask =
      request.value_mask & ~XCB_CONFIG_WINDOW_SIBLING & ~XCB_CONFIG_WINDOW_STACK_MODE;
  if (mask & XCB_CONFIG_WINDOW_X) values[count++] = static_cast<std::uint32_t>(request.x);
  if (mask & XCB_CONFIG_WINDOW_Y) values[count++] = static_cast<std::uint32_t>(request.y);
  if (mask & XCB_CONFIG_WINDOW_WIDTH) values[count++] = request.width;
  if (mask & XCB_CONFIG_WINDOW_HEIGHT) values[count++] = request.height;
  if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH) values[count++] = request.border_width;
  xcb_configure_window(connection, request.window, mask, values);
}

}  // namespace

int main(int argc, char** argv) {
  const bool iconify = argc > 1 && std::strcmp(argv[1], "iconify") == 0;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) return EXIT_FAILURE;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
  const auto cookie =
      xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &redirect);
  if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
    std::free(error);
    std::fprintf(stderr, "another window manager has the screen\n");
    return EXIT_FAILURE;
  }
  const xcb_atom_t wmState = WmState(connection);
  std::printf("ready\n");
  std::fflush(stdout);
  std::set<xcb_window_t> held;
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const int type = event->response_type & 0x7f;
    if (type == XCB_CONFIGURE_REQUEST) {
      Configure(connection, *reinterpret_cast<xcb_configure_request_event_t*>(event));
    } else if (type == XCB_MAP_REQUEST) {
      const xcb_window_t window = reinterpret_cast<xcb_map_request_event_t*>(event)->window;
      std::printf("map-request 0x%x\n", window);
      std::fflush(stdout);
      if (iconify) {
        SetState(connection, wmState, window, kIconicState);
      } else if (!held.insert(window).second) {
        SetState(connection, wmState, window, kNormalState);
        xcb_map_window(connection, window);
      }
    }
    std::free(event);
    xcb_flush(connection);
  }
  return EXIT_SUCCESS;
}
