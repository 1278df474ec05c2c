#pragma once

#include <string_view>

namespace velmora::platform {

// Whether two UTF-8 file names are the same but for letter case, as the original platform's
// file system sees them: each code point compared in lower case, by Unicode's mapping. A byte
// that is not valid UTF-8 stands for itself.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace velmora::platform
