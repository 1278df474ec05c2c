#pragma once

// The system's API, for the backend's own sources. The layer's colour helpers come first:
// <windows.h> has macros of the same names and meaning, which would hide them.
#include "Graphics.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef RGB
#undef GetRValue
#undef GetGValue
#undef GetBValue
