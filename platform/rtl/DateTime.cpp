/*
 * Converts between TDateTime, a count of days from 30 December 1899 with the time as its fraction,
 * and calendar dates and clock times. The decoders all go through SplitDateTime, so date and time
 * come from the same rounded value. Now, Time and Date read whichever clock is installed, and the
 * encoders throw EConvertError on values out of range.
 */
#include <chrono>
#include <cmath>

#include "Clock.h"
#include "DateTimeSplit.h"
#include "RtlErrors.h"
#include "SysUtils.h"

namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr std::int64_t kMsPerDay = 86'400'000;
constexpr sys_days kDayZero = std::chrono::year{1899} / 12 / 30;

sys_days ToSysDays(std::int64_t day) { return kDayZero + days{day}; }

}  // namespace

namespace velmora::platform {

// Rounding comes before the split, so a time within half a millisecond of midnight becomes 0 ms of
// the next day, not 86,400,000 of this one. Below zero only the day takes the sign, and the time
// still counts forward: -1.25 is day -1 at 06:00.
DateTimeSplit SplitDateTime(TDateTime dateTime) {
  const auto totalMs = std::llround(std::fabs(dateTime) * kMsPerDay);
  DateTimeSplit split{totalMs / kMsPerDay, totalMs % kMsPerDay};
  if (dateTime < 0) split.day = -split.day;
  return split;
}

CivilDate CivilDateOfDay(std::int64_t day) {
  const std::chrono::year_month_day ymd{ToSysDays(day)};
  return {static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
          static_cast<unsigned>(ymd.day())};
}

// c_encoding counts from 0 for Sunday, hence the 1 added; day 0, a Saturday, gives 7.
int DayOfWeekOfDay(std::int64_t day) {
  return static_cast<int>(std::chrono::weekday{ToSysDays(day)}.c_encoding()) + 1;
}

}  // namespace velmora::platform

using velmora::platform::CivilDate;
using velmora::platform::CivilDateOfDay;
using velmora::platform::CurrentLocalClock;
using velmora::platform::DayOfWeekOfDay;
using velmora::platform::SplitDateTime;

TDateTime Now() { return CurrentLocalClock().LocalNow(); }

TDateTime Time() {
  const TDateTime now = CurrentLocalClock().LocalNow();
  return now - std::floor(now);
}

TDateTime Date() { return std::floor(CurrentLocalClock().LocalNow()); }

void DecodeTime(TDateTime DateTime, Word& Hour, Word& Min, Word& Sec, Word& MSec) {
  const std::int64_t ms = SplitDateTime(DateTime).msOfDay;
  Hour = static_cast<Word>(ms / 3'600'000);
  Min = static_cast<Word>(ms / 60'000 % 60);
  Sec = static_cast<Word>(ms / 1000 % 60);
  MSec = static_cast<Word>(ms % 1000);
}

void DecodeDate(TDateTime DateTime, Word& Year, Word& Month, Word& Day) {
  const CivilDate date = CivilDateOfDay(SplitDateTime(DateTime).day);
  Year = static_cast<Word>(date.year);
  Month = static_cast<Word>(date.month);
  Day = static_cast<Word>(date.day);
}

int DayOfWeek(TDateTime DateTime) { return DayOfWeekOfDay(SplitDateTime(DateTime).day); }

TDateTime EncodeDate(Word Year, Word Month, Word Day) {
  // Range first: the calendar types hold only small month and day numbers.
  const bool inRange = Year >= 1 && Year <= 9999 && Month <= 12 && Day <= 31;
  const std::chrono::year_month_day ymd{std::chrono::year{Year}, std::chrono::month{Month},
                                        std::chrono::day{Day}};
  // ok() catches what the ranges let through: a month or day of 0, or a day the month lacks, such
  // as 30 February.
  if (!inRange || !ymd.ok()) throw EConvertError("Invalid argument to date encode");
  return static_cast<TDateTime>((sys_days{ymd} - kDayZero).count());
}

TDateTime EncodeTime(Word Hour, Word Min, Word Sec, Word MSec) {
  if (Hour > 23 || Min > 59 || Sec > 59 || MSec > 999)
    throw EConvertError("Invalid argument to time encode");
  const std::int64_t ms = ((Hour * 60 + Min) * 60 + Sec) * std::int64_t{1000} + MSec;
  // 06:00 is 21,600,000 ms, which gives 0.25.
  return static_cast<TDateTime>(ms) / kMsPerDay;
}
