#include "Win32Backend.h"

#include <commctrl.h>
#include "Win32Api.h"

namespace velmora::platform {

namespace {

// The tool tips' class, and the system's current controls where the manifest asks for them.
bool CommonControls() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  return InitCommonControlsEx(&controls);
}

}  // namespace

Win32Backend::Win32Backend() {
  static const bool controls = CommonControls();
  (void)controls;
  Toolkit::Install(&toolkit_);
  LocaleSource::Install(&locale_);
}

Win32Backend::~Win32Backend() {
  LocaleSource::Install(nullptr);
  Toolkit::Install(nullptr);
}

}  // namespace velmora::platform
