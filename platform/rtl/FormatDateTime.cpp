/*
 * Writes a date and time by a pattern, read from left to right. The value is split once, so that
 * every field describes the same rounded instant. Each pass of the loop takes a run of one letter,
 * a separator, a quoted text or a single plain character, and moves the index past what it used.
 * Letters count in either case, and names and the time separator come from the format settings.
 */
#include <cstdint>

#include "DateTimeSplit.h"
#include "FormatSettings.h"
#include "SysUtils.h"

using velmora::platform::CivilDate;
using velmora::platform::CivilDateOfDay;
using velmora::platform::DateTimeSplit;
using velmora::platform::DayOfWeekOfDay;
using velmora::platform::SplitDateTime;

namespace {

// Digits come out last first, so they are gathered and then written backwards. The value must not
// be negative; 0 still gives one digit, as the loop runs once before its test.
void AppendNumber(String& out, std::int64_t value, int minDigits) {
  char digits[20];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  for (int i = n; i < minDigits; ++i) out += '0';
  while (n > 0) out += digits[--n];
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// How many times the letter repeats from `at`, looking no further than `limit`.
std::size_t RunLength(const String& format, std::size_t at, char letter, std::size_t limit) {
  std::size_t n = 0;
  while (n < limit && at + n < format.size() && Lower(format[at + n]) == letter) ++n;
  return n;
}

}  // namespace

String FormatDateTime(const String& Format, TDateTime DateTime) {
  const DateTimeSplit split = SplitDateTime(DateTime);
  const CivilDate date = CivilDateOfDay(split.day);
  const std::int64_t ms = split.msOfDay;

  String out;
  out.reserve(Format.size() + 32);
  std::size_t i = 0;
  while (i < Format.size()) {
    const char c = Format[i];
    const char letter = Lower(c);
    switch (letter) {
      case 'd': {
        const std::size_t n = RunLength(Format, i, 'd', 4);
        const std::size_t used = n == 4 ? 4 : (n >= 2 ? 2 : 1);
        // Day numbers start at 1 for Sunday, the array at 0.
        if (used == 4)
          out += LongDayNames[DayOfWeekOfDay(split.day) - 1];
        else
          AppendNumber(out, date.day, static_cast<int>(used));
        i += used;
        break;
      }
      // Always the month, even next to hours: minutes are written with n.
      case 'm': {
        const std::size_t n = RunLength(Format, i, 'm', 4);
        const std::size_t used = n == 4 ? 4 : (n >= 2 ? 2 : 1);
        if (used == 4)
          out += LongMonthNames[date.month - 1];
        else
          AppendNumber(out, date.month, static_cast<int>(used));
        i += used;
        break;
      }
      case 'y': {
        const std::size_t n = RunLength(Format, i, 'y', 4);
        if (n == 4) {
          AppendNumber(out, date.year, 4);
          i += 4;
        } else if (n >= 2) {
          // 2005 gives 05; a lone y is copied as it stands.
          AppendNumber(out, date.year % 100, 2);
          i += 2;
        } else {
          out += c;
          ++i;
        }
        break;
      }
      case 'h':
      case 'n':
      case 's': {
        const std::size_t used = RunLength(Format, i, letter, 2);
        // For 45,296,789 ms the three give 12, 34 and 56.
        const std::int64_t value = letter == 'h'   ? ms / 3'600'000
                                   : letter == 'n' ? ms / 60'000 % 60
                                                   : ms / 1000 % 60;
        AppendNumber(out, value, static_cast<int>(used));
        i += used;
        break;
      }
      case 'z': {
        const std::size_t n = RunLength(Format, i, 'z', 3);
        // Three letters pad with zeros, fewer do not: 7 ms is 007 or 7.
        const std::size_t used = n == 3 ? 3 : 1;
        AppendNumber(out, ms % 1000, static_cast<int>(used));
        i += used;
        break;
      }
      case ':':
        out += TimeSeparator;
        ++i;
        break;
      case '"':
      case '\'': {
        // Only the same kind of quote closes the text, so the other kind can stand inside it.
        // Without a closing quote, the rest of the pattern is copied.
        const std::size_t close = Format.find(c, i + 1);
        const std::size_t end = close == String::npos ? Format.size() : close;
        out.append(Format, i + 1, end - i - 1);
        i = end == Format.size() ? end : end + 1;
        break;
      }
      default:
        out += c;
        ++i;
    }
  }
  return out;
}
