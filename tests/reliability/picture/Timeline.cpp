/*
 * Draws timelines from a seed, writes them out as C++ and cuts failing ones down. One generator
 * serves the start date, time of day, timer order and steps in that order, so a seed repeats its
 * timeline only while that order and the standard library's distributions stay the same. Times are
 * whole milliseconds here but days and fractions of a day in Timeline::start. Shrink knows nothing
 * of the clock and relies on the caller's test alone.
 */
#include "Timeline.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "VirtualLoop.h"

using velmora::platform::LocalDateTime;
using velmora::platform::VirtualLoop;

namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
// QDate's day number for 30 December 1899, the date that a TDateTime of 0 stands for.
constexpr qint64 kJulianDayOfDateZero = 2'415'019;

const char* KindName(Step::Kind kind) {
  switch (kind) {
    case Step::Wait:
      return "Wait";
    case Step::LateTick:
      return "LateTick";
    case Step::SameSecondTick:
      return "SameSecondTick";
    case Step::ClockStep:
      return "ClockStep";
    case Step::DaylightOn:
      return "DaylightOn";
    case Step::DaylightOff:
      return "DaylightOff";
    case Step::Resize:
      return "Resize";
    case Step::Maximise:
      return "Maximise";
    case Step::Restore:
      return "Restore";
    case Step::TogglePanel:
      return "TogglePanel";
    case Step::AboutBox:
      return "AboutBox";
  }
  return "?";
}

class Draw final {
 public:
  explicit Draw(std::uint64_t seed) : random_(seed) {}
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
  }
  bool Coin() { return Between(0, 1) == 1; }

  Step NextStep() {
    // Weights, in percent: plain running most, every disturbance often enough to meet the
    // others within one timeline.
    const std::int64_t roll = Between(0, 99);
    // The bounds are running totals: a roll of 60 is past 56 and under 68, so clock steps get 12
    // in 100.
    if (roll < 30) return {Step::Wait, kSecond};
    if (roll < 40) return {Step::Wait, Between(1, 40 * kSecond)};
    if (roll < 49) return {Step::LateTick, Between(kSecond + 1, 6 * kSecond)};
    if (roll < 56) return {Step::SameSecondTick, Between(0, 999)};
    if (roll < 68) return {Step::ClockStep, ClockStep()};
    if (roll < 71) return {Step::DaylightOn, Between(1, 30 * kSecond)};
    if (roll < 74) return {Step::DaylightOff, Between(1, 30 * kSecond)};
    if (roll < 80) return {Step::Resize, Between(120, 900), static_cast<int>(Between(120, 800))};
    if (roll < 84) return {Step::Maximise};
    if (roll < 88) return {Step::Restore};
    if (roll < 94) return {Step::TogglePanel};
    return {Step::AboutBox, Between(200, 40 * kSecond)};
  }

 private:
  std::int64_t ClockStep() {
    const std::int64_t units[] = {kSecond, kMinute, kHour, kDay};
    const std::int64_t limits[] = {59, 59, 23, 400};
    const auto unit = static_cast<std::size_t>(Between(0, 3));
    // The unit is drawn before the count, so steps of seconds come up as often as steps of days.
    // Unit 2 and count 3, with the coin false, give -10'800'000 ms, three hours back.
    const std::int64_t step = Between(1, limits[unit]) * units[unit];
    return Coin() ? step : -step;
  }

  std::mt19937_64 random_;
};

}  // namespace

Timeline RandomTimeline(std::uint64_t seed, int length) {
  Draw draw(seed);
  Timeline timeline;
  const QDate date = QDate(2020, 1, 1).addDays(draw.Between(0, 11 * 365));
  timeline.start = LocalDateTime(date.year(), date.month(), date.day(), 0, 0, 0) +
                   static_cast<TDateTime>(draw.Between(0, kDay - 1)) / static_cast<TDateTime>(kDay);
  timeline.timer2First = draw.Coin();
  for (int i = 0; i < length; ++i) timeline.steps.push_back(draw.NextStep());
  return timeline;
}

std::string Describe(const Timeline& timeline) {
  // A fraction of a day is seldom exact in binary, and truncating could land a millisecond early.
  const auto ms = static_cast<std::int64_t>(std::llround(timeline.start * kDay));
  const std::int64_t days = ms / kDay;
  // A time of 10:41:25.500 leaves 38'485'500, which is 10 whole hours, 641 minutes (41 past the
  // hour), 38'485 seconds (25 past the minute) and 500 ms.
  std::int64_t rest = ms - days * kDay;
  const QDate date = QDate::fromJulianDay(days + kJulianDayOfDateZero);
  std::ostringstream out;
  out << "{LocalDateTime(" << date.year() << ", " << date.month() << ", " << date.day() << ", "
      << rest / kHour << ", " << rest / kMinute % 60 << ", " << rest / kSecond % 60 << ", "
      << rest % kSecond << "), " << (timeline.timer2First ? "true" : "false") << ", {\n";
  for (const Step& step : timeline.steps) {
    out << "  {Step::" << KindName(step.kind);
    // Zeros at the end are left to Step's defaults, but a height needs the value before it even
    // when that is 0.
    if (step.value != 0 || step.height != 0) out << ", " << step.value;
    if (step.height != 0) out << ", " << step.height;
    out << "},\n";
  }
  out << "}}";
  return out.str();
}

std::vector<Step> Shrink(std::vector<Step> steps,
                         const std::function<bool(const std::vector<Step>&)>& fails) {
  // `steps` must fail on entry, which is not checked; from then on it is replaced only by lists
  // that fail too.
  std::size_t parts = 2;
  while (steps.size() >= 2) {
    const std::size_t chunk = (steps.size() + parts - 1) / parts;
    bool reduced = false;
    // Removing a chunk first, since that shrinks fastest; then keeping one chunk alone.
    for (std::size_t begin = 0; begin < steps.size() && !reduced; begin += chunk) {
      const std::size_t end = std::min(begin + chunk, steps.size());
      std::vector<Step> rest(steps.begin(), steps.begin() + begin);
      rest.insert(rest.end(), steps.begin() + end, steps.end());
      if (fails(rest)) {
        steps = std::move(rest);
        // One part is gone, so the chunk size holds: 40 steps in 4 parts lose 10, and the other 30
        // in 3 parts are again tens.
        parts = std::max<std::size_t>(parts - 1, 2);
        reduced = true;
      }
    }
    for (std::size_t begin = 0; begin < steps.size() && !reduced; begin += chunk) {
      const std::size_t end = std::min(begin + chunk, steps.size());
      std::vector<Step> part(steps.begin() + begin, steps.begin() + end);
      if (fails(part)) {
        steps = std::move(part);
        parts = 2;
        reduced = true;
      }
    }
    if (reduced) continue;
    // Chunks are single steps by now and none could be left out, so dropping one more step would
    // lose the failure.
    if (parts >= steps.size()) break;
    parts = std::min(parts * 2, steps.size());
  }
  return steps;
}
