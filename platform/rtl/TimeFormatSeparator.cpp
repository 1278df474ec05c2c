/*
 * Scans a time pattern once, collecting the text after the latest hour letter and returning it at
 * the first unquoted m that follows.
 */
#include "TimeFormatSeparator.h"

namespace velmora::platform {

String HourMinuteSeparator(std::string_view timeFormat) {
  bool afterHour = false;
  bool quoted = false;
  String between;
  for (std::size_t i = 0; i < timeFormat.size(); ++i) {
    const char c = timeFormat[i];
    if (c == '\'') {
      // Two quotes stand for one, inside quotes or out.
      if (i + 1 < timeFormat.size() && timeFormat[i + 1] == '\'') {
        if (afterHour) between += '\'';
        ++i;
      } else {
        quoted = !quoted;
      }
      continue;
    }
    if (!quoted && (c == 'h' || c == 'H')) {
      afterHour = true;
      // Each hour letter starts afresh, so "HH:mm" gives ":". In "HH 'h' mm" the quoted h is plain
      // text, giving " h ".
      between.clear();
      continue;
    }
    if (!quoted && c == 'm' && afterHour) return between;
    if (afterHour) between += c;
  }
  return {};
}

}  // namespace velmora::platform
