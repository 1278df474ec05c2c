#pragma once

#include "Win32Api.h"

namespace velmora::platform {

// Registers one of the backend's window classes; registering it again does nothing. None has
// a class background: a window that paints fills its own region.
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon = nullptr);

}  // namespace velmora::platform
