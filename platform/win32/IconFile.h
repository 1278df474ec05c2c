#pragma once

#include "SysTypes.h"
#include "Win32Api.h"

namespace velmora::platform {

// The image of an icon file's bytes (as an .ico file holds them) nearest the given size
// above it, or else the largest, made an icon of that size; nullptr where the bytes hold none.
HICON IconFromFileBytes(const String& bytes, int size);

}  // namespace velmora::platform
