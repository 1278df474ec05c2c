/*
 * Brings the layer up and takes it down in reverse: the backend and loop are in place before
 * Application is made.
 */
#include "FormatSettings.h"
#include "Forms.h"
#include "PlatformStartup.h"
#include "Win32Backend.h"
#include "Win32MessageLoop.h"

namespace velmora::platform {

struct PlatformStartup::State {
  Win32Backend backend;
  Win32MessageLoop loop;
};

// The program takes no command line.
PlatformStartup::PlatformStartup(int&, char**) : state_(std::make_unique<State>()) {
  MessageLoop::Install(&state_->loop);
  MessageBoxOutput::Install(&state_->loop);
  Application = new TApplication;
  GetFormatSettings();
}

// Application goes while the loop is still installed; the loop and backend themselves are
// destroyed after this body.
PlatformStartup::~PlatformStartup() {
  delete Application;
  MessageBoxOutput::Install(nullptr);
  MessageLoop::Install(nullptr);
}

}  // namespace velmora::platform
