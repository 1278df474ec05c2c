/*
 * Turns a path into a resource name by cutting off both ends and capitalising the rest byte by
 * byte.
 */
#include "ResourceName.h"

#include <cctype>

namespace velmora::platform {

std::wstring ResourceNameOf(const String& path) {
  const std::size_t slash = path.find_last_of("/\\");
  String name = slash == String::npos ? path : path.substr(slash + 1);
  // The first dot counts: "Main.big.xpm" gives "MAIN".
  if (const std::size_t dot = name.find('.'); dot != String::npos) name.resize(dot);
  std::wstring wide;
  for (const char c : name)
    wide += static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(c)));
  return wide;
}

}  // namespace velmora::platform
