#pragma once

#include <cstdint>

#include "SysTypes.h"

namespace velmora::platform {

// A TDateTime as a whole day number and the milliseconds into that day, rounded to the
// nearest millisecond. Shared by the decoders and the formatter, which must agree.
struct DateTimeSplit final {
  std::int64_t day = 0;
  std::int64_t msOfDay = 0;
};

DateTimeSplit SplitDateTime(TDateTime dateTime);

struct CivilDate final {
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
};

CivilDate CivilDateOfDay(std::int64_t day);
// 1 is Sunday, 7 Saturday.
int DayOfWeekOfDay(std::int64_t day);

}  // namespace velmora::platform
