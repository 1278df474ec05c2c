#pragma once

// The few system types the program's calls take.
using BOOL = int;
using UINT = unsigned int;
using LPCSTR = const char*;
using HWND = void*;

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;
