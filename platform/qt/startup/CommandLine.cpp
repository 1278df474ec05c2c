/*
 * Goes through the arguments once, left to right, and sorts each into a request to answer, a Qt
 * flag, a Qt option with its value, or something to refuse. Nothing is kept: the outcome is the
 * end of the process, a changed environment variable, or no effect at all. argv stays as it was,
 * so Qt can parse the same arguments again afterwards.
 */
#include "CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "VersionResource.h"

namespace velmora::platform {

namespace {

// Qt's command-line options (QGuiApplication, QApplication, the xcb platform), each also
// taken with two dashes, as Qt takes them.
constexpr std::string_view kQtOptionsWithValue[] = {"platform",        "platformpluginpath",
                                                    "platformtheme",   "plugin",
                                                    "qwindowgeometry", "geometry",
                                                    "qwindowtitle",    "title",
                                                    "qwindowicon",     "icon",
                                                    "session",         "style",
                                                    "stylesheet",      "qmljsdebugger",
                                                    "display",         "name",
                                                    "visual"};
constexpr std::string_view kQtFlags[] = {"reverse", "testability", "widgetcount",
                                         "nograb",  "dograb",      "sync"};

// The first entry with the key wins; a missing key gives an empty string, so the messages still
// print, with a gap.
std::string StringOf(std::string_view key) {
  for (const VersionString& entry : ExecutableVersionInfo().strings) {
    if (entry.key == key) return std::string(entry.value);
  }
  return {};
}

template <std::size_t N>
bool Lists(const std::string_view (&names)[N], std::string_view name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// The option's name without its dashes, or empty for an argument that is no Qt option.
std::string_view QtOptionName(std::string_view argument) {
  // A lone "-" stops here and "--" loses both dashes, so each comes out empty and is refused as
  // unexpected; "-style" and "--style" both give "style".
  if (argument.size() < 2 || argument[0] != '-') return {};
  argument.remove_prefix(argument[1] == '-' ? 2 : 1);
  return argument;
}

void PrintVersion() {
  // The temporary strings live until the whole printf call ends, which keeps their c_str()
  // pointers valid.
  std::printf("%s (%s) %s\n%s\n", StringOf("InternalName").c_str(), StringOf("ProductName").c_str(),
              StringOf("ProductVersion").c_str(), StringOf("FileDescription").c_str());
}

void PrintHelp() {
  std::printf(
      "Usage: %s [OPTION]...\n"
      "%s.\n"
      "\n"
      "  --help     show this help and exit\n"
      "  --version  show the version and exit\n"
      "\n"
      "Qt's own options are taken too, among them -platform NAME, -display DISPLAY,\n"
      "-geometry WxH+X+Y, -style NAME and -reverse.\n"
      "\n"
      "Contact: %s\n",
      StringOf("InternalName").c_str(), StringOf("FileDescription").c_str(),
      StringOf("CompanyName").c_str());
}

[[noreturn]] void RefuseArgument(const char* problem, const char* argument) {
  const std::string program = StringOf("InternalName");
  std::fprintf(stderr, "%s: %s '%s'\nUsage: %s [--help] [--version] [Qt options]\n",
               program.c_str(), problem, argument, program.c_str());
  std::exit(2);
}

// Where Qt is told the platform or the X display, the environment says the same.
void FollowQtsChoice(std::string_view option, const char* value) {
  // The final 1 overwrites an inherited value, so the command line wins, and the last of several
  // repeated options counts.
  if (option == "platform") setenv("QT_QPA_PLATFORM", value, 1);
  if (option == "display") setenv("DISPLAY", value, 1);
}

}  // namespace

void AnswerCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Answered as soon as it is reached: "--version --bogus" prints the version, while "--bogus
    // --version" is refused.
    if (argument == "--help" || argument == "--version") {
      if (argument == "--help") {
        PrintHelp();
      } else {
        PrintVersion();
      }
      // An answer that could not be written is no answer: a full disk, a closed pipe.
      std::exit(std::fflush(stdout) == 0 && !std::ferror(stdout) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    const std::string_view option = QtOptionName(argument);
    if (Lists(kQtFlags, option)) continue;
    // Only these three may carry their value after an equals sign; "-platform=xcb" matches neither
    // list and is refused.
    if (option.starts_with("style=") || option.starts_with("stylesheet=") ||
        option.starts_with("qmljsdebugger=")) {
      continue;
    }
    if (!Lists(kQtOptionsWithValue, option)) {
      // Does not return, so below this point the option is known to take a value.
      RefuseArgument(option.empty() ? "unexpected argument" : "unrecognized option", argv[i]);
    }
    if (i + 1 == argc) RefuseArgument("missing a value after", argv[i]);
    // Stepping over the value keeps it from being read as an option: in "-title --help" the title
    // is "--help".
    FollowQtsChoice(option, argv[++i]);
  }
}

}  // namespace velmora::platform
