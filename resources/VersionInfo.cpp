/*
 * Hands out the executable's version information by reference to kVersionInfo.
 */
#include "VersionInfo.h"

const velmora::platform::VersionInfo& velmora::platform::ExecutableVersionInfo() {
  return kVersionInfo;
}
