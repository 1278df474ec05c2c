// A plain window with the fixed frame hints, for the end-to-end test under a real window
// manager. It reads commands from stdin, one a line, and answers each on stdout once the
// X server has seen what it did:
//   resize W H   the program resizes its own window
//   flags        changes a window flag, so that Qt writes its own Motif hints again
//   quit

#include <xcb/xcb.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "FixedFrameHints.h"

using velmora::platform::ApplyFixedFrameHints;

namespace {

// A round trip: everything sent before it has been handled by the server.
void SyncWithServer() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

void Answer(const std::string& text) {
  SyncWithServer();
  std::cout << text << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    std::cerr << "needs the xcb platform\n";
    return 2;
  }

  QWidget window;
  window.setWindowTitle("Fixed frame window");
  window.resize(371, 370);
  window.winId();
  ApplyFixedFrameHints(window.windowHandle());
  window.show();

  const auto handle = [&](const std::string& line) {
    std::istringstream command(line);
    std::string verb;
    command >> verb;
    if (verb == "resize") {
      int width = 0;
      int height = 0;
      command >> width >> height;
      window.resize(width, height);
      Answer("resized");
    } else if (verb == "flags") {
      QWindow* native = window.windowHandle();
      native->setFlags(native->flags() ^ Qt::WindowContextHelpButtonHint);
      Answer("flags changed");
    } else if (verb == "quit") {
      app.quit();
    } else {
      std::cerr << "unknown command: " << line << '\n';
    }
  };
  QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    std::string line;
    do {
      if (!std::getline(std::cin, line)) {
        app.quit();
        return;
      }
      handle(line);
    } while (std::cin.rdbuf()->in_avail() > 0);
  });
  return app.exec();
}
