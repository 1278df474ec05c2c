#include <xcb/xcb.h>

#include <unistd.h>
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FormatSettings.h"
#include "Forms.h"
#include "QtMessageLoop.h"
#include "SettingsWatcher.h"

namespace {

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
               "Velmora_3: cannot open the X display \"%s\": set DISPLAY to a running X server "
               "(on a machine without one, start Xvfb).\n",
               display ? display : "");
  std::exit(EXIT_FAILURE);
}

void QuietFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return;
  }
  std::fprintf(stderr, "Velmora_3: %s\n", qPrintable(message.section('\n', 0, 0)));
  _exit(EXIT_FAILURE);
}

}  // namespace

struct PlatformStartup::State {
  State(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
  QtMessageLoop loop;
};

PlatformStartup::PlatformStartup(int& argc, char** argv) {
  RequireDisplay();
  qInstallMessageHandler(QuietFatal);
  state_ = std::make_unique<State>(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  // The application's own icon, where the desktop shows one for the whole program.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmora/MAINICON.xpm")));
  MessageLoop::Install(&state_->loop);
  Application = new TApplication;
  GetFormatSettings();
  WatchSettingChanges();
}

PlatformStartup::~PlatformStartup() {
  delete Application;
  MessageLoop::Install(nullptr);
}
