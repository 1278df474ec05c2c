// Maps any text as a Windows path onto a small Wine prefix made for the run. A path either
// maps to an entry that exists inside its drive, reached without "." or "..", or to
// nothing; anything else (a crash, a hang on a special file, a path out of the drive) is a
// fault.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "WinePath.h"

using velmora::platform::MapWindowsPath;
using velmora::platform::WineEnvironmentOfProcess;

namespace fs = std::filesystem;

namespace {

fs::path& Root() {
  static fs::path root;
  return root;
}

std::string& Prefix() {
  static std::string prefix;
  return prefix;
}

void Touch(const fs::path& path) { std::ofstream{path}; }

// Names in mixed case, a file where a folder may be asked for, a pipe that would block an
// opening that waited, drives through links and a loop of links, and files just outside
// the drive and the prefix.
void MakePrefix(const fs::path& prefix) {
  fs::create_directories(prefix / "drive_c/Windows/Media");
  fs::create_directories(prefix / "drive_c/Windows/media");
  fs::create_directories(prefix / "data/Sub");
  fs::create_directories(prefix / "dosdevices");
  fs::create_directory_symlink("../drive_c", prefix / "dosdevices/c:");
  fs::create_directory_symlink("../data", prefix / "dosdevices/d:");
  fs::create_symlink("c:", prefix / "dosdevices/e:");
  fs::create_symlink("h:", prefix / "dosdevices/g:");
  fs::create_symlink("g:", prefix / "dosdevices/h:");
  Touch(prefix / "drive_c/Windows/Media/Dign.WAV");
  Touch(prefix / "drive_c/Windows/media/dign.wav");
  Touch(prefix / "drive_c/Windows/media/\xC3\xA9t\xC3\xA9.wav");
  Touch(prefix / "drive_c/secret.txt");
  Touch(prefix / "secret.txt");
  Touch(prefix.parent_path() / "secret.txt");
  Touch(prefix / "data/Sub/sound.wav");
  mkfifo((prefix / "data/pipe").c_str(), 0600);
}

void RemoveRoot() {
  std::error_code ignored;
  fs::remove_all(Root(), ignored);
}

bool IsDotOrEmpty(std::string_view component) {
  return component.empty() || component == "." || component == "..";
}

// Where the mapping went: inside dosdevices/<letter>:, through real names only, to an entry
// that is there.
bool MappedWithinItsDrive(const std::string& mapped) {
  const std::string devices = Prefix() + "/dosdevices/";
  if (!mapped.starts_with(devices)) return false;
  std::string_view rest = std::string_view(mapped).substr(devices.size());
  if (rest.size() < 2 || rest[0] < 'a' || rest[0] > 'z' || rest[1] != ':') return false;
  rest.remove_prefix(2);
  if (!rest.empty()) {
    if (rest.front() != '/') return false;
    rest.remove_prefix(1);
    if (rest.ends_with('/')) rest.remove_suffix(1);
    for (std::size_t start = 0; start <= rest.size();) {
      const std::size_t end = std::min(rest.find('/', start), rest.size());
      if (IsDotOrEmpty(rest.substr(start, end - start))) return false;
      start = end + 1;
    }
  }
  std::string entry = mapped;
  if (entry.ends_with('/')) entry.pop_back();
  struct stat status {};
  return lstat(entry.c_str(), &status) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (fs::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  Root() = pattern;
  std::atexit(RemoveRoot);
  MakePrefix(Root() / "prefix");
  Prefix() = (Root() / "prefix").string();
  setenv("WINEPREFIX", Prefix().c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view path(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> mapped = MapWindowsPath(path, WineEnvironmentOfProcess());
  if (mapped && !MappedWithinItsDrive(*mapped)) std::abort();
  return 0;
}
