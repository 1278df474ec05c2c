#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velmora::platform {

// An executable's version information: the fixed part and one string table, as a file
// inspector reads them. The executable's resources hold the one instance.

struct VersionString final {
  std::string_view key;
  std::string_view value;
};

struct VersionInfo final {
  std::array<std::uint16_t, 4> fileVersion{};
  std::array<std::uint16_t, 4> productVersion{};
  std::uint16_t language = 0;
  std::uint16_t codePage = 0;
  std::string_view stringTable;
  std::array<VersionString, 8> strings{};
};

// Defined by the executable's resources; their object file is on every link line that uses
// them, so the strings are there for file inspectors whether or not this is called.
const VersionInfo& ExecutableVersionInfo();

}  // namespace velmora::platform
