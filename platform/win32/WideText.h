#pragma once

#include <string>
#include <string_view>

namespace velmora::platform {

// The system's calls take UTF-16; the layer's text is UTF-8, and MessageBoxA's is code page
// 1252, read by the run-time's own table. Each converts exactly, whatever the system's ANSI
// code page is.
std::wstring WideFromUtf8(std::string_view text);
std::wstring WideFromCodePage1252(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

}  // namespace velmora::platform
