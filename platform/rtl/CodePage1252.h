#pragma once

#include <string_view>

#include "SysTypes.h"

namespace velmora::platform {

// Text of the single-byte Windows Latin-1 code page to UTF-8. The five bytes the code page
// leaves unassigned map to the C1 controls of the same number, as Windows does.
char32_t CodePage1252ToUnicode(unsigned char byte);
String DecodeCodePage1252(std::string_view bytes);
void AppendUtf8(String& out, char32_t codePoint);

}  // namespace velmora::platform
