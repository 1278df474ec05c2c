#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

#include "Clock.h"

using velmora::platform::LocalDateTimeAt;
using velmora::platform::SystemLocalNow;

namespace {

// Sets TZ for the test, in the C library's own way, and gives the old value back.
class Zone final {
 public:
  Zone() {
    if (const char* old = std::getenv("TZ")) old_ = old;
  }
  ~Zone() { Put(old_ ? old_->c_str() : nullptr); }
  void Set(const char* zone) { Put(zone); }

 private:
  static void Put(const char* zone) {
#ifdef _WIN32
    _putenv_s("TZ", zone ? zone : "");
#else
    if (zone)
      setenv("TZ", zone, 1);
    else
      unsetenv("TZ");
#endif
    tzset();
  }

  std::optional<std::string> old_;
};

// Fixed zones east and west of UTC, whole and half hours, as POSIX and the Windows C
// library both write them: the local time is UTC moved by the zone's offset, from the next
// second on.
TEST(ZoneOffsetTest, LocalTimeIsUtcMovedByTheZonesOffset) {
  struct Case {
    const char* zone;
    int offsetSeconds;
  };
  const Case cases[] = {
      {"UTC0", 0},
      {"IST-05:30", 19'800},
      {"NST+03:30", -12'600},
      {"LHT-14", 50'400},
  };
  constexpr double kTolerance = 0.2 / 86'400;
  Zone zone;
  for (const Case& c : cases) {
    zone.Set(c.zone);
    std::this_thread::sleep_for(std::chrono::milliseconds(1001));
    const std::int64_t utcMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
    EXPECT_NEAR(SystemLocalNow(), LocalDateTimeAt(utcMs, c.offsetSeconds), kTolerance) << c.zone;
  }
}

}  // namespace
