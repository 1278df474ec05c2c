#pragma once

#include "MessageBoxRequest.h"

namespace velmora::platform {

// Where MessageBoxA's boxes are shown: the toolkit backend's modal box, or a test's loop.
class MessageBoxOutput {
 public:
  virtual ~MessageBoxOutput() = default;

  // Modal: returns the button that closed the box; timers and paints are served meanwhile.
  virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;

  // Throws Exception where none is installed.
  static MessageBoxOutput& Current();
  // nullptr where none is installed.
  static MessageBoxOutput* Installed();
  static void Install(MessageBoxOutput* output);
};

}  // namespace velmora::platform
