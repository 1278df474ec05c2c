/*
 * Keeps the last path component of argv[0] in one function-local string.
 */
#include "ProgramName.h"

#include <string_view>

namespace velmora::platform {

namespace {

std::string& Name() {
  static std::string name;
  return name;
}

}  // namespace

void NameTheProgram(const char* argv0) {
  const std::string_view started = argv0 && *argv0 ? argv0 : "";
  // Without a slash, npos + 1 wraps to 0, keeping the whole name.
  Name() = started.substr(started.find_last_of('/') + 1);
}

const std::string& ProgramName() { return Name(); }

}  // namespace velmora::platform
