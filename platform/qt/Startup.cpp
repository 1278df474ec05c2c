#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "FormatSettings.h"
#include "Forms.h"
#include "IconFile.h"
#include "PlatformStartup.h"
#include "QtBackend.h"
#include "QtMessageLoop.h"
#include "SessionBusProbe.h"
#include "SettingsWatcher.h"

using velmora::platform::MessageBoxOutput;

namespace {

// What the messages below begin with: the name the program was started by.
std::string programName;

void NameTheProgram(const char* argv0) {
  const std::string_view started = argv0 && *argv0 ? argv0 : "";
  programName = started.substr(started.find_last_of('/') + 1);
}

bool WantsX11() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return std::strncmp(platform, "xcb", 3) == 0;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return !(wayland && *wayland);
}

// Qt aborts, with a core dump, when it cannot reach the display: say so in one line instead.
void RequireDisplay() {
  if (!WantsX11()) return;
  const char* display = std::getenv("DISPLAY");
  if (display && *display) {
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool reachable = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (reachable) return;
  }
  std::fprintf(stderr,
               "%s: cannot open the X display \"%s\": set DISPLAY to a running X server "
               "(on a machine without one, start Xvfb).\n",
               programName.c_str(), display ? display : "");
  std::exit(EXIT_FAILURE);
}

// A byte outside this set is written %XX in a D-Bus address, so a path cannot add a key or
// another address to it.
std::string EscapedAddressValue(std::string_view value) {
  static constexpr std::string_view kPlain =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_/.\\*";
  static constexpr char kHex[] = "0123456789abcdef";
  std::string escaped;
  for (const char c : value) {
    if (kPlain.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      escaped += '%';
      const auto byte = static_cast<unsigned char>(c);
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0xf];
    }
  }
  return escaped;
}

bool IsOwnPrivateDirectory(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid() &&
         (status.st_mode & 07777) == 0700;
}

// Qt makes the runtime directory it is given, or /tmp/runtime-$USER when it has none, as it
// looks for a sandbox's marker there. A session that lost the variable (su, a bare X
// start-up) still has its directory where logind keeps it.
void UseTheSessionRuntimeDirectory() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && IsOwnPrivateDirectory(runtime)) return;
  const std::string logind = "/run/user/" + std::to_string(getuid());
  if (IsOwnPrivateDirectory(logind)) setenv("XDG_RUNTIME_DIR", logind.c_str(), 1);
}

// Given no session bus, libdbus starts one through dbus-launch: a daemon that outlives the
// program and writes its address under ~/.dbus. Name the bus where a login session keeps it
// instead; where there is none, the program runs without one.
void UseTheSessionBusOnly() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string directory =
      runtime && *runtime == '/' ? runtime : "/run/user/" + std::to_string(getuid());
  const std::string bus = "unix:path=" + EscapedAddressValue(directory + "/bus");
  setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
}

// A bus that takes the connection and never answers would hold Qt's D-Bus thread, and the
// window with it, for good: the program runs without one instead.
void ForgetASilentSessionBus() {
  constexpr int kAnswerWithinMs = 1000;
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address || !velmora::platform::SessionBusIsSilent(address, kAnswerWithinMs)) return;
  std::fprintf(stderr, "%s: the session bus does not answer; running without it.\n",
               programName.c_str());
  // Not unset: libdbus would start a bus of its own; an address of no known kind fails at once.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

// With shared memory, Qt waits for the X server to finish with the last picture before it
// paints the next: a round trip that wakes two threads at every paint. A few small
// rectangles a second cost less as plain requests.
void SendPicturesAsRequests() { setenv("QT_XCB_NO_MITSHM", "1", 0); }

// Where GLib is installed Qt runs its loop on GLib's, whose every wake-up goes through
// GLib's prepare, poll, check and dispatch stages as well as Qt's own; Qt's plain Unix loop
// serves the same timers, sockets and posted events for less.
void UseQtsOwnEventLoop() { setenv("QT_NO_GLIB", "1", 0); }

// A paint's changes go to the X server in one go, up to some 100 kB, and in a socket's default
// buffer the write then waits for the server to read: a wake-up of the program's own.
void RoomForASecondsPictures() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  constexpr int kBytes = 1 << 20;
  setsockopt(xcb_get_file_descriptor(connection), SOL_SOCKET, SO_SNDBUF, &kBytes, sizeof kBytes);
}

void QuietFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return;
  }
  std::fprintf(stderr, "%s: %s\n", programName.c_str(), qPrintable(message.section('\n', 0, 0)));
  _exit(EXIT_FAILURE);
}

}  // namespace

struct PlatformStartup::State {
  State(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
  velmora::platform::QtBackend backend;
  velmora::platform::QtMessageLoop loop;
};

PlatformStartup::PlatformStartup(int& argc, char** argv) {
  NameTheProgram(argc > 0 ? argv[0] : nullptr);
  RequireDisplay();
  UseTheSessionRuntimeDirectory();
  UseTheSessionBusOnly();
  ForgetASilentSessionBus();
  SendPicturesAsRequests();
  UseQtsOwnEventLoop();
  qInstallMessageHandler(QuietFatal);
  state_ = std::make_unique<State>(argc, argv);
  RoomForASecondsPictures();
  QApplication::setQuitOnLastWindowClosed(false);
  // The application's own icon, where the desktop shows one for the whole program.
  QApplication::setWindowIcon(
      velmora::platform::IconFromFile(QStringLiteral(":/velmora/MAINICON.xpm")));
  MessageLoop::Install(&state_->loop);
  MessageBoxOutput::Install(&state_->loop);
  Application = new TApplication;
  GetFormatSettings();
  velmora::platform::WatchSettingChanges();
}

PlatformStartup::~PlatformStartup() {
  delete Application;
  MessageBoxOutput::Install(nullptr);
  MessageLoop::Install(nullptr);
}
