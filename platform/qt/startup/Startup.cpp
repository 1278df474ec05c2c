#include <xcb/xcb.h>

#include <malloc.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "CommandLine.h"
#include "DisplayCheck.h"
#include "FirstExpose.h"
#include "FontConfigPreload.h"
#include "FormatSettings.h"
#include "Forms.h"
#include "IconFile.h"
#include "MapRequestRetry.h"
#include "PlatformStartup.h"
#include "ProgramName.h"
#include "QtBackend.h"
#include "QtMessageLoop.h"
#include "SettingsWatcher.h"
#include "SilentSessionBusCheck.h"

using velmora::platform::AnswerCommandLine;
using velmora::platform::MessageBoxOutput;
using velmora::platform::ReachableDisplay;
using velmora::platform::RetryUnansweredMapRequests;
using velmora::platform::SilentSessionBusCheck;

namespace {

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

// Each thread that allocates gets a heap of its own from glibc, kept whole for the process's
// life: fontconfig's configuration, read on a thread at start-up and used by Qt from then
// on, would hold some 400 kB of it. The program's threads allocate little and rarely at the
// same time, so one heap serves them all.
void OneHeapForAllThreads() { mallopt(M_ARENA_MAX, 1); }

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
  std::fprintf(stderr, "%s: %s\n", velmora::platform::ProgramName().c_str(),
               qPrintable(message.section('\n', 0, 0)));
  _exit(EXIT_FAILURE);
}

// Qt 6.4's Wayland display, destroyed, waits for its event thread, which now and then waits
// for good in wl_display_read_events for a read that no other thread will make. With every
// window, widget and timer of ours gone, nothing left needs Qt's own teardown (the compositor
// drops a client's surfaces when its connection closes), so the process ends here instead,
// with status 0, as the program's entry does once the loop has ended.
void EndBeforeQtsWaylandTeardown() {
  if (std::uncaught_exceptions() > 0 ||
      !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    return;
  }
  std::fflush(nullptr);
  _exit(EXIT_SUCCESS);
}

}  // namespace

namespace velmora::platform {

struct PlatformStartup::State {
  State(int& argc, char** argv) : app(argc, argv) {}
  // Before Qt starts: fontconfig is read meanwhile.
  FontConfigPreload fonts;
  QApplication app;
  QtBackend backend;
  QtMessageLoop loop;
};

PlatformStartup::PlatformStartup(int& argc, char** argv) {
  OneHeapForAllThreads();
  NameTheProgram(argc > 0 ? argv[0] : nullptr);
  AnswerCommandLine(argc, argv);
  UseTheSessionRuntimeDirectory();
  // Held until Qt has made its own connection, below.
  const ReachableDisplay display(argc, argv);
  UseTheSessionBusOnly();
  SilentSessionBusCheck sessionBus;
  SendPicturesAsRequests();
  UseQtsOwnEventLoop();
  qInstallMessageHandler(QuietFatal);
  // Before the first use of the bus, which Qt's own start-up makes from Qt 6.8 on (its
  // desktop services, in QApplication's constructor), then the settings watcher and Qt's
  // accessibility bridge.
  sessionBus.ForgetIfSilent();
  // Once the environment is settled, which fontconfig's thread reads.
  state_ = std::make_unique<State>(argc, argv);
  RoomForASecondsPictures();
  RetryUnansweredMapRequests();
  QApplication::setQuitOnLastWindowClosed(false);
  // The application's own icon, where the desktop shows one for the whole program, and that of
  // the windows that bring none of their own, the message boxes. Its six sizes take a
  // millisecond to read, which the main window, with an icon of its own, need not wait for.
  AfterTheFirstExpose(
      [] { QApplication::setWindowIcon(IconFromFile(QStringLiteral(":/velmora/MAINICON.xpm"))); });
  // Its desktop entry, which the desktop ties its windows to: on Wayland, their app id.
  QGuiApplication::setDesktopFileName(QStringLiteral(DESKTOP_FILE_NAME));
  MessageLoop::Install(&state_->loop);
  MessageBoxOutput::Install(&state_->loop);
  Application = new TApplication;
  GetFormatSettings();
  // Connecting to the buses to hear of changed formats takes two milliseconds, which the first
  // picture need not wait for: the watch starts once a window shows, or after a moment where
  // none does, as when the clock starts minimised.
  AfterTheFirstExpose(WatchSettingChanges);
  QTimer::singleShot(std::chrono::milliseconds(500), WatchSettingChanges);
}

PlatformStartup::~PlatformStartup() {
  delete Application;
  MessageBoxOutput::Install(nullptr);
  MessageLoop::Install(nullptr);
  EndBeforeQtsWaylandTeardown();
}

}  // namespace velmora::platform
