#pragma once

#include "SysTypes.h"

namespace velmora::platform {

// A modal message box, as the application's error box and MessageBoxA ask for one.
struct MessageBoxRequest {
  // The owning window's handle (a form's Handle()), or nullptr.
  void* owner = nullptr;
  String caption;     // UTF-8
  String text;        // UTF-8, lines broken by '\n'
  String rawCaption;  // as the caller gave them, where they came in another encoding
  String rawText;
  unsigned type = 0;
};

}  // namespace velmora::platform
