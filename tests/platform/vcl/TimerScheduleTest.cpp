/*
 * Runs scripted starts, stops and wake-ups against a TimerSchedule with times given by the script,
 * so no case waits for a real clock. A fresh Driver applies the Steps of each Case in order to
 * three timers named A to C, writes down the events the schedule agrees to serve, and prints the
 * due times at the end. Both records are strings compared with the expected ones. Collecting due
 * events and taking them are separate calls on the schedule, and the later cases are about what
 * happens between the two.
 */
#include "TimerSchedule.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ExtCtrls.h"

using velmora::platform::TimerSchedule;

namespace {

using Ms = std::chrono::duration<double, std::milli>;

// One thing that happens to the schedule, at a time in milliseconds. Serve takes every
// event due and serves it, as a wake-up does; Collect and TakeNext split that in two, so
// that a case can act the way a handler does between the events of one wake-up.
struct Step {
  // Fields that a kind of step does not use stay at zero. Stop passes no time to the schedule, and
  // TakeNext goes by the time of the last Collect.
  enum What { Start, Stop, Serve, Collect, TakeNext } what = Start;
  double at = 0;
  char timer = 0;
  double interval = 0;
  char first = 0;  // of two due at one instant, this one goes first
};

Step StartAt(double at, char timer, double interval) { return {Step::Start, at, timer, interval}; }
Step StopAt(double at, char timer) { return {Step::Stop, at, timer}; }
Step ServeAt(double at, char first = 0) { return {Step::Serve, at, 0, 0, first}; }
Step CollectAt(double at) { return {Step::Collect, at}; }
Step TakeNext() { return {Step::TakeNext}; }

struct Case {
  const char* name;
  // Window given to the schedule: at 1, a wake-up at 1000 also takes what falls due at 1000.5 but
  // leaves 1001.6.
  double togetherMs;
  std::vector<Step> steps;
  // Every event served: the timer, the due time it was served for, and its next one.
  const char* served;
  // Afterwards: each timer's due time, or "-" when stopped, and the earliest of them.
  const char* dues;
};

// Rounds to the nearest tick, since a fraction such as 1.6 has no exact binary form and truncating
// could land one tick early.
TimerSchedule::Time At(double ms) { return std::chrono::round<TimerSchedule::Time>(Ms(ms)); }

class Driver final {
 public:
  explicit Driver(double togetherMs) : schedule_(At(togetherMs)) {}

  void Apply(const Step& step) {
    switch (step.what) {
      case Step::Start:
        schedule_.Start(Timer(step.timer), At(step.interval), At(step.at));
        break;
      case Step::Stop:
        schedule_.Stop(Timer(step.timer));
        break;
      case Step::Serve:
        for (const TimerSchedule::Event& event :
             schedule_.DueBy(At(step.at), step.first ? &Timer(step.first) : nullptr))
          Take(event, At(step.at));
        break;
      case Step::Collect:
        collected_ = schedule_.DueBy(At(step.at));
        collectedAt_ = At(step.at);
        break;
      case Step::TakeNext:
        // Uses the time of the Collect even when other steps lie in between. A case must not have
        // more TakeNext steps than collected events, since front() needs a non-empty vector.
        Take(collected_.front(), collectedAt_);
        collected_.erase(collected_.begin());
        break;
    }
  }

  std::string Served() const { return served_.str(); }

  std::string Dues() const {
    std::ostringstream dues;
    for (const TTimer& timer : timers_)
      dues << Name(timer) << ' ' << Due(schedule_.DueAt(timer))
           << (&timer == &timers_.back() ? "; " : ", ");
    dues << "next " << Due(schedule_.NextDue());
    return dues.str();
  }

 private:
  TTimer& Timer(char name) { return timers_.at(name - 'A'); }
  // Works back from the address, so the reference must be to an element of timers_ itself, not to
  // a copy.
  char Name(const TTimer& timer) const { return static_cast<char>('A' + (&timer - &timers_[0])); }

  static std::string Due(std::optional<TimerSchedule::Time> due) {
    if (!due) return "-";
    std::ostringstream text;
    text << Ms(*due).count();
    return text.str();
  }

  void Take(const TimerSchedule::Event& event, TimerSchedule::Time now) {
    // A false result means the event is stale, its timer having been stopped, restarted or served
    // since it was collected; it leaves no trace in the record.
    if (!schedule_.Take(event, now)) return;
    if (!served_.str().empty()) served_ << ", ";
    // By now the schedule has moved on, so the event still gives the old due time and DueAt the
    // new one, as in "A 1000>2000".
    served_ << Name(*event.timer) << ' ' << Ms(event.due).count() << '>'
            << Ms(*schedule_.DueAt(*event.timer)).count();
  }

  std::array<TTimer, 3> timers_{TTimer(nullptr), TTimer(nullptr), TTimer(nullptr)};
  TimerSchedule schedule_;
  std::vector<TimerSchedule::Event> collected_;
  TimerSchedule::Time collectedAt_{};
  std::ostringstream served_;
};

// The expected times follow one rule: the next due time is the old one plus the interval if that
// is still ahead, otherwise now plus the interval. Due at 1000 and served at 1300, A is next due
// at 2000 and keeps its beat; served at 3500, it skips to 4500, and the wake-up at 4000 finds
// nothing.
TEST(TimerSchedule, ServesEachTimerOnceForEachDueTimeAndDropsTheMissedOnes) {
  // In the case "due again at the instant it was due", B is due at 1000.5, then restarted at 1000
  // with an interval of 0.5, so the collected event and the new one carry the same time. The old
  // event must still be dropped, which comparing due times alone cannot achieve. In the modal loop
  // case, the nested wake-up at 1000.3 moves B to 2000, so the outer event must not serve it
  // again.
  const Case cases[] = {
      {"a normal tick comes a whole period after the start, and then every period",
       1,
       {StartAt(0, 'A', 1000), ServeAt(999), ServeAt(1000), ServeAt(1000), ServeAt(2000)},
       "A 1000>2000, A 2000>3000",
       "A 3000, B -, C -; next 3000"},
      {"late by less than a period, the next keeps its beat",
       1,
       {StartAt(0, 'A', 1000), ServeAt(1300), ServeAt(2000)},
       "A 1000>2000, A 2000>3000",
       "A 3000, B -, C -; next 3000"},
      {"late by two and a half periods: one event, the missed ones dropped",
       1,
       {StartAt(0, 'A', 1000), ServeAt(3500), ServeAt(4000), ServeAt(4500)},
       "A 1000>4500, A 4500>5500",
       "A 5500, B -, C -; next 5500"},
      {"within a millisecond of each other: one wake-up, in the order they fall due",
       1,
       {StartAt(0.5, 'A', 1000), StartAt(0, 'B', 1000), StartAt(1.6, 'C', 1000), ServeAt(1000)},
       "B 1000>2000, A 1000.5>2000.5",
       "A 2000.5, B 2000, C 1001.6; next 1001.6"},
      {"with no window, each timer only at its own time",
       0,
       {StartAt(0, 'A', 1000), StartAt(0.5, 'B', 1000), ServeAt(1000), ServeAt(1000.5)},
       "A 1000>2000, B 1000.5>2000.5",
       "A 2000, B 2000.5, C -; next 2000"},
      {"due at one instant: in the order started",
       1,
       {StartAt(0, 'B', 1000), StartAt(0, 'A', 1000), ServeAt(1000)},
       "B 1000>2000, A 1000>2000",
       "A 2000, B 2000, C -; next 2000"},
      {"due at one instant: the one asked for first",
       1,
       {StartAt(0, 'A', 1000), StartAt(0, 'B', 1000), StartAt(0, 'C', 1000), ServeAt(1000, 'C')},
       "C 1000>2000, A 1000>2000, B 1000>2000",
       "A 2000, B 2000, C 2000; next 2000"},
      {"a restart begins a new full period",
       1,
       {StartAt(0, 'A', 1000), StartAt(600, 'A', 1000), ServeAt(1000), ServeAt(1600)},
       "A 1600>2600",
       "A 2600, B -, C -; next 2600"},
      {"a new interval takes effect from the change",
       1,
       {StartAt(0, 'A', 1000), ServeAt(1000), StartAt(1200, 'A', 500), ServeAt(1700),
        ServeAt(2200)},
       "A 1000>2000, A 1700>2200, A 2200>2700",
       "A 2700, B -, C -; next 2700"},
      {"a handler gives its own timer a new interval",
       1,
       {StartAt(0, 'A', 1000), CollectAt(1000), TakeNext(), StartAt(1000, 'A', 300)},
       "A 1000>2000",
       "A 1300, B -, C -; next 1300"},
      {"stopped by an earlier handler of the same wake-up while due",
       1,
       {StartAt(0, 'A', 1000), StartAt(0, 'B', 1000), CollectAt(1000), TakeNext(),
        StopAt(1000, 'B'), TakeNext()},
       "A 1000>2000",
       "A 2000, B -, C -; next 2000"},
      {"restarted by an earlier handler of the same wake-up while due",
       1,
       {StartAt(0, 'A', 1000), StartAt(0, 'B', 1000), CollectAt(1000), TakeNext(),
        StartAt(1000, 'B', 1000), TakeNext()},
       "A 1000>2000",
       "A 2000, B 2000, C -; next 2000"},
      {"restarted by an earlier handler, due again at the instant it was due",
       1,
       {StartAt(0, 'A', 1000), StartAt(0.5, 'B', 1000), CollectAt(1000), TakeNext(),
        StartAt(1000, 'B', 0.5), TakeNext()},
       "A 1000>2000",
       "A 2000, B 1000.5, C -; next 1000.5"},
      {"served meanwhile by a modal loop inside an earlier handler",
       1,
       {StartAt(0, 'A', 1000), StartAt(0, 'B', 1000), CollectAt(1000), TakeNext(), ServeAt(1000.3),
        TakeNext()},
       "A 1000>2000, B 1000>2000",
       "A 2000, B 2000, C -; next 2000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driver driver(c.togetherMs);
    for (const Step& step : c.steps) driver.Apply(step);
    EXPECT_EQ(driver.Served(), c.served);
    EXPECT_EQ(driver.Dues(), c.dues);
  }
}

}  // namespace
