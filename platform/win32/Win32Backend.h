#pragma once

#include "Win32LocaleSource.h"
#include "Win32Toolkit.h"

namespace velmora::platform {

// The backend's toolkit and locale data, installed while it lives. The message loop is
// installed apart, so that tests can run a virtual one.
class Win32Backend final {
 public:
  Win32Backend();
  ~Win32Backend();
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;

 private:
  Win32Toolkit toolkit_;
  Win32LocaleSource locale_;
};

}  // namespace velmora::platform
