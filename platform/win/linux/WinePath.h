#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

// The variables Wine reads to find its drives; an empty one counts as unset.
struct WineEnvironment {
  std::string winePrefix;
  std::string home;
};

WineEnvironment WineEnvironmentOfProcess();

// The host file that an absolute Windows path "X:\dir\file" (UTF-8) names, found as Wine finds
// it: the drive is $WINEPREFIX/dosdevices/x: (the prefix defaulting to $HOME/.wine, and
// required to be absolute); each component is the entry of that exact name, else the first in
// byte order of the entries equal to it ignoring case. Both "\" and "/" separate components.
// "." is dropped and ".." takes back one component, never above the drive's root, before any
// entry is looked up. A trailing separator is kept: the path then names a directory.
// Nothing when the path has no drive, is drive-relative or UNC, or when an entry is missing.
std::optional<std::string> MapWindowsPath(std::string_view windowsPath,
                                          const WineEnvironment& environment);

}  // namespace velmora::platform
