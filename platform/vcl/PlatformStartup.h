#pragma once

#include <memory>

namespace velmora::platform {

// The platform's start-up: the application object with hints on, the locale settings, the
// display. Ends the process with a message where there is no display. Defined by the
// toolkit backend the executable links.
class PlatformStartup final {
 public:
  PlatformStartup(int& argc, char** argv);
  ~PlatformStartup();
  PlatformStartup(const PlatformStartup&) = delete;
  PlatformStartup& operator=(const PlatformStartup&) = delete;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace velmora::platform

// The program's entry starts the platform through it.
using velmora::platform::PlatformStartup;
