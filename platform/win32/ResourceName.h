#pragma once

#include <string>

#include "SysTypes.h"

namespace velmora::platform {

// The layer names a compiled-in resource by a path (":/forms/TFORM1", ":/icons/Main.xpm");
// the executable's resource of it is named by the path's last part, without its extension,
// in capitals ("TFORM1", "MAIN").
std::wstring ResourceNameOf(const String& path);

}  // namespace velmora::platform
