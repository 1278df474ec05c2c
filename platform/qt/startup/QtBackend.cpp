/*
 * Installs pointers to its own members, and clears them in reverse before they die.
 */
#include "QtBackend.h"

namespace velmora::platform {

QtBackend::QtBackend() {
  Toolkit::Install(&toolkit_);
  LocaleSource::Install(&locale_);
}

QtBackend::~QtBackend() {
  LocaleSource::Install(nullptr);
  Toolkit::Install(nullptr);
}

}  // namespace velmora::platform
