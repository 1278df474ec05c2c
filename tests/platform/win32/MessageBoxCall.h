#pragma once

// MessageBoxA as the program calls it, from a unit of its own: the layer's declaration and
// <windows.h> are not to meet.
int CallMessageBoxA(void* owner, const char* text, const char* caption);
