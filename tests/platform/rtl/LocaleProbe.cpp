// Prints the format settings as this process reads them from its environment: the time
// separator, then the weekday names and the month names, each on a line joined by '|'.
// With --watch it starts the settings watcher first.
#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <cstring>

#include "FormatSettings.h"
#include "QtBackend.h"
#include "SettingsWatcher.h"

using velmora::platform::WatchSettingChanges;

namespace {

template <std::size_t N>
String Joined(const std::array<String, N>& names) {
  String out;
  for (const String& name : names) out += (out.empty() ? "" : "|") + name;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const velmora::platform::QtBackend backend;
  if (argc > 1 && std::strcmp(argv[1], "--watch") == 0) WatchSettingChanges();
  GetFormatSettings();
  const String out =
      TimeSeparator + "\n" + Joined(LongDayNames) + "\n" + Joined(LongMonthNames) + "\n";
  std::fputs(out.c_str(), stdout);
  return 0;
}
