#pragma once

namespace velmora::platform {

// The command line, read before anything needs a display: --help and --version are answered
// and end the process with status 0; an argument that neither this layer nor Qt takes ends
// it with a usage line and status 2. Qt's own options are left for Qt, and those that choose
// the platform or the X display are also made the environment's, so that the start-up's
// display check looks where Qt will. The names and the version come from the executable's
// version information.
void AnswerCommandLine(int argc, char** argv);

}  // namespace velmora::platform
