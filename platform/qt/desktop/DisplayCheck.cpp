#include "DisplayCheck.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "ProgramName.h"

namespace velmora::platform {

namespace {

enum class DisplayKind { kWayland, kX11, kOther };

// A command-line option as Qt reads it: "-name value" or "--name value".
const char* OptionValue(int argc, char** argv, std::string_view name) {
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.starts_with("--")) arg.remove_prefix(1);
    if (arg.size() == name.size() + 1 && arg[0] == '-' && arg.substr(1) == name) return argv[i + 1];
  }
  return nullptr;
}

// The platforms Qt is asked for, the first that starts being the one it uses: -platform,
// else QT_QPA_PLATFORM, each a list separated by ';'. By default Qt tries Wayland first
// where the session names a compositor, then X11.
struct PlatformRequest final {
  std::string source;
  std::vector<std::string> entries;
};

PlatformRequest RequestedPlatforms(int argc, char** argv) {
  PlatformRequest request;
  std::string_view list;
  if (const char* option = OptionValue(argc, argv, "platform")) {
    request.source = "-platform";
    list = option;
  } else if (const char* variable = std::getenv("QT_QPA_PLATFORM"); variable && *variable) {
    request.source = "QT_QPA_PLATFORM";
    list = variable;
  }
  while (!list.empty()) {
    const auto end = list.find(';');
    const std::string_view entry = list.substr(0, end);
    if (!entry.empty()) request.entries.emplace_back(entry);
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
  }
  if (request.source.empty()) {
    const char* session = std::getenv("XDG_SESSION_TYPE");
    if (std::getenv("WAYLAND_DISPLAY") || (session && std::strcmp(session, "wayland") == 0))
      request.entries.emplace_back("wayland");
    request.entries.emplace_back("xcb");
  }
  return request;
}

// An entry is "name" or "name:argument,...", the arguments being the plugin's.
DisplayKind KindOf(std::string_view entry) {
  const std::string_view platform = entry.substr(0, entry.find(':'));
  if (platform.starts_with("wayland")) return DisplayKind::kWayland;
  if (platform == "xcb") return DisplayKind::kX11;
  return DisplayKind::kOther;
}

// Where libwayland looks: WAYLAND_DISPLAY, by default "wayland-0", in XDG_RUNTIME_DIR
// unless it is a path of its own. The compositor sees a client come and go, nothing more.
bool WaylandAnswers() {
  if (std::getenv("WAYLAND_SOCKET")) return true;
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (!name) name = "wayland-0";
  if (!*name) return false;
  std::string path = name;
  if (*name != '/') {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    path = std::string(runtime) + "/" + name;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool connected =
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return connected;
}

// Where the server answers but has no screen of the number the display name gives
// (":0.5" on a server of one screen), Qt would end with its advice to reinstall.
struct X11Connection final {
  xcb_connection_t* connection = nullptr;
  bool screenMissing = false;
};

X11Connection ConnectToX11(const char* display) {
  // Given somewhere to put the screen's number, libxcb also checks that the server has it.
  int screen = 0;
  xcb_connection_t* connection = xcb_connect(display, &screen);
  const int error = xcb_connection_has_error(connection);
  if (!error) return {.connection = connection};
  xcb_disconnect(connection);
  return {.screenMissing = error == XCB_CONN_CLOSED_INVALID_SCREEN};
}

// "DISPLAY is not set", "WAYLAND_DISPLAY "wayland-1" names no reachable Wayland compositor".
std::string WhyNot(std::string_view variable, const char* value, std::string_view server) {
  std::string why(variable);
  if (!value) return why + " is not set";
  if (!*value) return why + " is empty";
  return why + " \"" + value + "\" names no reachable " + std::string(server);
}

// What the X display name names: "names no reachable X server", or "names a screen that
// the X server does not have".
std::string WhatX11Names(bool screenMissing) {
  return screenMissing ? "names a screen that the X server does not have"
                       : "names no reachable X server";
}

}  // namespace

ReachableDisplay::ReachableDisplay(int argc, char** argv) {
  const PlatformRequest request = RequestedPlatforms(argc, argv);
  const char* xDisplayOption = OptionValue(argc, argv, "display");
  bool waylandTried = false;
  bool x11Tried = false;
  bool x11ScreenMissing = false;
  for (std::size_t i = 0; i < request.entries.size(); ++i) {
    bool answered = true;
    switch (KindOf(request.entries[i])) {
      case DisplayKind::kOther:
        break;
      case DisplayKind::kWayland:
        waylandTried = true;
        answered = WaylandAnswers();
        break;
      case DisplayKind::kX11: {
        x11Tried = true;
        const X11Connection x11 = ConnectToX11(xDisplayOption);
        x11_ = x11.connection;
        x11ScreenMissing = x11.screenMissing;
        answered = x11_ != nullptr;
        break;
      }
    }
    if (!answered) continue;
    // Qt would try those before it first, and say in two lines of each that it failed.
    if (i > 0 && request.source != "-platform")
      setenv("QT_QPA_PLATFORM", request.entries[i].c_str(), 1);
    return;
  }
  const std::string notUsed = " is not used with " + request.source + " \"" +
                              (request.entries.empty() ? "" : request.entries.front()) + "\"";
  const std::string wayland =
      waylandTried || request.source.empty()
          ? WhyNot("WAYLAND_DISPLAY", std::getenv("WAYLAND_DISPLAY"), "Wayland compositor")
          : "WAYLAND_DISPLAY" + notUsed;
  std::string x11 = "DISPLAY" + notUsed;
  if (xDisplayOption && x11Tried)
    x11 = "-display \"" + std::string(xDisplayOption) + "\", given over DISPLAY, " +
          WhatX11Names(x11ScreenMissing);
  else if (x11ScreenMissing)
    x11 = "DISPLAY \"" + std::string(std::getenv("DISPLAY")) + "\" " + WhatX11Names(true);
  else if (x11Tried || request.source.empty())
    x11 = WhyNot("DISPLAY", std::getenv("DISPLAY"), "X server");
  std::fprintf(stderr, "%s: no display to open the window on: %s, and %s.\n",
               velmora::platform::ProgramName().c_str(), wayland.c_str(), x11.c_str());
  std::exit(EXIT_FAILURE);
}

ReachableDisplay::~ReachableDisplay() {
  if (x11_) xcb_disconnect(x11_);
}

}  // namespace velmora::platform
