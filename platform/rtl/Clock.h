#pragma once

#include "SysTypes.h"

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
