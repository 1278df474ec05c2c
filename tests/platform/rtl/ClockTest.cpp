/*
 * Checks the turning of a UTC instant and a zone offset into a local date serial, and the reading
 * of the system's local time. The conversion is compared with serials built from calendar dates,
 * the live reading with Qt's clock under two time zones.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "Clock.h"
#include "SysUtils.h"

using velmora::platform::LocalDateTimeAt;
using velmora::platform::SystemLocalNow;

namespace {

constexpr double kMsPerDay = 86'400'000.0;

// The serial a local wall-clock reading should give, from the calendar.
TDateTime Serial(int year, int month, int day, int ms) {
  return EncodeDate(year, month, day) + ms / kMsPerDay;
}

TEST(LocalDateTimeAt, PutsTheInstantOnTheLocalCalendar) {
  struct Case {
    const char* name;
    std::int64_t utcMs;
    int offsetSeconds;
    TDateTime local;
  };
  // Offsets are seconds east of UTC. An instant before the epoch must go down to the earlier day:
  // -1 ms is the last millisecond of 31 December 1969, not a time on 1 January.
  const Case cases[] = {
      {"the epoch", 0, 0, Serial(1970, 1, 1, 0)},
      {"west of it, the day before", 0, -3600, Serial(1969, 12, 31, 23 * 3'600'000)},
      {"a millisecond before the epoch", -1, 0, Serial(1969, 12, 31, 86'399'999)},
      {"east, into the next day", 1'797'638'399'999, 3600, Serial(2026, 12, 19, 3'599'999)},
      {"fourteen hours east", 1'797'552'000'000, 14 * 3600, Serial(2026, 12, 18, 14 * 3'600'000)},
      {"a half-hour zone", 1'797'552'000'000, 19'800, Serial(2026, 12, 18, 19'800'000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(LocalDateTimeAt(c.utcMs, c.offsetSeconds), c.local);
  }
}

// Sets TZ for the test, and gives the old value back.
class Zone final {
 public:
  Zone() {
    // The value is copied because a later setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("TZ")) old_ = old;
  }
  ~Zone() {
    if (old_.empty())
      unsetenv("TZ");
    else
      setenv("TZ", old_.c_str(), 1);
    tzset();
  }
  void Set(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::string old_;
};

TDateTime QtsLocalNow() {
  // Date and time are taken from one reading, so midnight cannot fall between them.
  const QDateTime now = QDateTime::currentDateTime();
  return Serial(now.date().year(), now.date().month(), now.date().day(),
                now.time().msecsSinceStartOfDay());
}

// A change of zone shows from the next second on, and every reading is the system's local
// time.
TEST(SystemLocalNow, ReadsTheLocalTimeAndFollowsAChangeOfZone) {
  // A fifth of a second as a fraction of a day, to cover the gap between the two readings.
  constexpr double kTolerance = 0.2 / 86'400;
  Zone zone;
  zone.Set("UTC");
  std::this_thread::sleep_for(std::chrono::milliseconds(1001));
  EXPECT_NEAR(SystemLocalNow(), QtsLocalNow(), kTolerance);
  zone.Set("Asia/Kolkata");
  // Just over a second, so a second boundary surely passes before the reading. Kolkata is five and
  // a half hours ahead of UTC, so an offset left from the old zone would miss by far more than the
  // tolerance.
  std::this_thread::sleep_for(std::chrono::milliseconds(1001));
  EXPECT_NEAR(SystemLocalNow(), QtsLocalNow(), kTolerance);
}

}  // namespace
