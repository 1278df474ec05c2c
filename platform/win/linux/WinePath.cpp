/*
 * Maps an absolute Windows path to the host path of an existing entry below a Wine prefix. The
 * text is first cut into components, then the prefix is chosen, and the host path grows from the
 * drive's entry in dosdevices by one component at a time, each looked up in the directory reached
 * so far. A step that fails ends the mapping with nothing. No state is kept between calls, so a
 * changed directory is seen by the next one.
 */
#include "WinePath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "CaselessName.h"

namespace velmora::platform {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

struct DrivePath {
  char drive = 'c';
  // Views into the caller's path, valid only while that text lives.
  std::vector<std::string_view> components;
  bool namesDirectory = false;
};

std::optional<DrivePath> ParseDrivePath(std::string_view path) {
  if (path.size() < 3 || !IsAsciiLetter(path[0]) || path[1] != ':' || !IsSeparator(path[2])) {
    return std::nullopt;
  }
  // A NUL would cut the host name short.
  if (path.find('\0') != std::string_view::npos) return std::nullopt;
  DrivePath parsed;
  // Setting bit 0x20 lowers an ASCII letter: 'C' (0x43) becomes 'c' (0x63).
  parsed.drive = static_cast<char>(path[0] | 0x20);
  std::string_view last;
  // The bound includes size() so that a trailing separator gives one last empty component: "C:\a\"
  // has size 5, and the turn at start 5 leaves `last` empty.
  for (std::size_t start = 3; start <= path.size();) {
    std::size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    last = path.substr(start, end - start);
    if (last == "..") {
      if (!parsed.components.empty()) parsed.components.pop_back();
    } else if (!last.empty() && last != ".") {
      parsed.components.push_back(last);
    }
    start = end + 1;
  }
  parsed.namesDirectory = last.empty() || last == "." || last == "..";
  return parsed;
}

std::optional<std::string> PrefixOf(const WineEnvironment& environment) {
  std::string prefix = environment.winePrefix;
  if (prefix.empty() && !environment.home.empty()) prefix = environment.home + "/.wine";
  if (prefix.empty() || prefix.front() != '/') return std::nullopt;
  return prefix;
}

struct DirectoryCloser {
  void operator()(DIR* directory) const { closedir(directory); }
};

std::optional<std::string> FindEntry(const std::string& directory, std::string_view name) {
  const std::string exact = directory + '/' + std::string(name);
  struct stat status {};
  // lstat rather than stat: a symbolic link is an entry even when its target is gone.
  if (lstat(exact.c_str(), &status) == 0) return std::string(name);

  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  const std::unique_ptr<DIR, DirectoryCloser> entries(fdopendir(fd));
  if (!entries) {
    // fdopendir owns the descriptor only when it succeeds.
    close(fd);
    return std::nullopt;
  }
  std::optional<std::string> found;
  while (const dirent* entry = readdir(entries.get())) {
    const std::string_view candidate = entry->d_name;
    if (candidate == "." || candidate == "..") continue;
    if (!SameNameIgnoringCase(candidate, name)) continue;
    // readdir promises no order, so the smallest match is kept: for "readme", "README" wins over
    // "ReadMe".
    if (!found || candidate < *found) found = std::string(candidate);
  }
  return found;
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

WineEnvironment WineEnvironmentOfProcess() {
  return {.winePrefix = Variable("WINEPREFIX"), .home = Variable("HOME")};
}

std::optional<std::string> MapWindowsPath(std::string_view windowsPath,
                                          const WineEnvironment& environment) {
  const std::optional<DrivePath> parsed = ParseDrivePath(windowsPath);
  if (!parsed) return std::nullopt;
  const std::optional<std::string> prefix = PrefixOf(environment);
  if (!prefix) return std::nullopt;

  std::string hostPath = *prefix + "/dosdevices/" + parsed->drive + ':';
  // With no component to look up, nothing else would notice a missing drive.
  if (parsed->components.empty()) {
    struct stat status {};
    if (stat(hostPath.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
    return hostPath;
  }
  for (const std::string_view component : parsed->components) {
    const std::optional<std::string> entry = FindEntry(hostPath, component);
    if (!entry) return std::nullopt;
    hostPath += '/';
    hostPath += *entry;
  }
  if (parsed->namesDirectory) hostPath += '/';
  return hostPath;
}

}  // namespace velmora::platform
