#pragma once

#include "WinApiTypes.h"

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr int IDOK = 1;

// A modal message box owned by a form's window (nullptr: no owner). Caption and text are
// code page 1252; a carriage return breaks the line. Timers and paints go on while it is
// open. Returns the button that closed it.
int MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType);
