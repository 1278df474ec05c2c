#pragma once

#include "SysTypes.h"

namespace velmora::platform {

// Where the run-time library reads the local wall clock. The message loop in use installs
// itself here, so that tests drive the time of day with their virtual clock.
class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual TDateTime LocalNow() const = 0;
};

// nullptr goes back to the system clock.
void InstallLocalClock(const LocalClock* clock);
const LocalClock& CurrentLocalClock();

// The system's local wall clock, whatever clock is installed.
TDateTime SystemLocalNow();
// The local date and time of a UTC instant, in milliseconds since 1970, at an offset from UTC.
TDateTime LocalDateTimeAt(std::int64_t utcMs, int offsetSeconds);

}  // namespace velmora::platform
