#include "Clock.h"

#include <QDateTime>

namespace {

constexpr qint64 kMsPerDay = 86'400'000;
// 30 December 1899, day 0 of TDateTime, as a Julian day.
constexpr qint64 kJulianDayOfDateZero = 2'415'019;

class SystemClock final : public LocalClock {
 public:
  TDateTime LocalNow() const override { return SystemLocalNow(); }
};

const SystemClock systemClock;
const LocalClock* installed = nullptr;

}  // namespace

TDateTime SystemLocalNow() {
  const QDateTime now = QDateTime::currentDateTime();
  const qint64 days = now.date().toJulianDay() - kJulianDayOfDateZero;
  const qint64 ms = now.time().msecsSinceStartOfDay();
  return static_cast<TDateTime>(days) + static_cast<TDateTime>(ms) / kMsPerDay;
}

void InstallLocalClock(const LocalClock* clock) { installed = clock; }

const LocalClock& CurrentLocalClock() { return installed ? *installed : systemClock; }
