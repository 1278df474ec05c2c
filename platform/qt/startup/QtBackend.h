#pragma once

#include "QtLocaleSource.h"
#include "QtToolkit.h"

namespace velmora::platform {

// The backend's toolkit and locale data, installed while it lives. Made after the
// QApplication; the message loop is installed apart, so that tests can run a virtual one.
class QtBackend final {
 public:
  QtBackend();
  ~QtBackend();
  QtBackend(const QtBackend&) = delete;
  QtBackend& operator=(const QtBackend&) = delete;

 private:
  QtToolkit toolkit_;
  QtLocaleSource locale_;
};

}  // namespace velmora::platform
