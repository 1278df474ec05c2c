#pragma once

#include <string>

namespace velmora::platform {

// The name the program was started by, as the messages the platform writes begin with it.
void NameTheProgram(const char* argv0);
const std::string& ProgramName();

}  // namespace velmora::platform
