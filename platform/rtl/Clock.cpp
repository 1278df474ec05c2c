#include "Clock.h"

#include <chrono>
#include <ctime>
#include <limits>
#include <mutex>

namespace velmora::platform {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;
// From 30 December 1899, day 0 of TDateTime, to 1 January 1970.
constexpr std::int64_t kDaysFromDateZeroToEpoch = 25'569;

// Rounded towards minus infinity, so that instants before 1970 fall in the day and second
// they belong to.
std::int64_t FloorDiv(std::int64_t n, std::int64_t d) { return n / d - (n % d < 0 ? 1 : 0); }

class SystemClock final : public LocalClock {
 public:
  TDateTime LocalNow() const override { return SystemLocalNow(); }
};

// The local zone's offset at that second since 1970: the local time's fields, read as if
// they were UTC, less the second itself. tzset first: some C libraries keep the zone they
// found at their first call, and a change of zone would never show. The lock keeps the C
// library's one result buffer to this thread until its fields are copied.
int OffsetFromUtcAt(std::int64_t second) {
  static std::mutex localtimeBuffer;
  const std::time_t t = static_cast<std::time_t>(second);
  std::tm local{};
  {
    const std::lock_guard lock(localtimeBuffer);
    tzset();
    const std::tm* fields = std::localtime(&t);
    if (!fields) return 0;
    local = *fields;
  }
  using namespace std::chrono;
  const sys_days day = year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday;
  const std::int64_t localSecond = std::int64_t{day.time_since_epoch().count()} * 86'400 +
                                   local.tm_hour * 3'600 + local.tm_min * 60 + local.tm_sec;
  return static_cast<int>(localSecond - second);
}

const SystemClock systemClock;
const LocalClock* installed = nullptr;

}  // namespace

TDateTime LocalDateTimeAt(std::int64_t utcMs, int offsetSeconds) {
  const std::int64_t localMs = utcMs + std::int64_t{offsetSeconds} * 1000;
  const std::int64_t days = FloorDiv(localMs, kMsPerDay);
  const std::int64_t ms = localMs - days * kMsPerDay;
  return static_cast<TDateTime>(days + kDaysFromDateZeroToEpoch) +
         static_cast<TDateTime>(ms) / kMsPerDay;
}

TDateTime SystemLocalNow() {
  const std::int64_t utcMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
  // One look-up of the offset from UTC serves every reading in the same second: zones change
  // their offsets on whole seconds, and a change of zone shows from the next second on. Where
  // TZ is unset, each look-up has the C library check the zone file again, and a caller may
  // read the time several times a second.
  thread_local std::int64_t second = std::numeric_limits<std::int64_t>::min();
  thread_local int offset = 0;
  const std::int64_t thisSecond = FloorDiv(utcMs, 1000);
  if (thisSecond != second) {
    offset = OffsetFromUtcAt(thisSecond);
    second = thisSecond;
  }
  return LocalDateTimeAt(utcMs, offset);
}

void InstallLocalClock(const LocalClock* clock) { installed = clock; }

const LocalClock& CurrentLocalClock() { return installed ? *installed : systemClock; }

}  // namespace velmora::platform
