/*
 * Plays the clock along timelines of events and fails when its picture departs from a full paint.
 * Random timelines come from consecutive seeds; a failing one is cut down by replaying shorter
 * versions and printed for the table of fixed cases, which has its own test. Both go through Play,
 * which builds the program anew for each timeline. The last test tries the shrinking alone, with a
 * made-up failure and no clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "PictureCheck.h"
#include "Timeline.h"
#include "TimelineRun.h"
#include "shell/UVelmora.h"

using velmora::platform::LocalDateTime;

namespace {

constexpr int kStepsPerTimeline = 40;

// Unset and empty both give `otherwise`. Text that does not begin with a number reads as 0.
std::uint64_t FromEnvironment(const char* name, std::uint64_t otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : otherwise;
}

// The run holds a reference to `timeline`, and is torn down before this returns, so that the next
// one can set up the globals again.
std::optional<TimelineRun::Failure> Play(const Timeline& timeline) {
  TimelineRun run(timeline);
  return run.Play();
}

// VELMORA_PROPERTY_RUNS timelines (10 unless set), from the seed VELMORA_PROPERTY_SEED on (1
// unless set). A failing timeline is shrunk and printed as a case for the table below.
TEST(PictureStaysTrue, AlongRandomTimelines) {
  const std::uint64_t runs = FromEnvironment("VELMORA_PROPERTY_RUNS", 10);
  const std::uint64_t firstSeed = FromEnvironment("VELMORA_PROPERTY_SEED", 1);
  for (std::uint64_t seed = firstSeed; seed < firstSeed + runs; ++seed) {
    const Timeline timeline = RandomTimeline(seed, kStepsPerTimeline);
    const std::optional<TimelineRun::Failure> failure = Play(timeline);
    if (!failure) continue;
    // Nothing after the failing step matters.
    Timeline shrunk = timeline;
    // A failure found after the last step has the index steps.size(), so the count is held to the
    // list's length; a longer resize would add default steps. Failing at step 12 of 40 keeps 13
    // steps, failing at index 40 keeps all 40.
    shrunk.steps.resize(std::min(failure->step + 1, shrunk.steps.size()));
    // Any failure counts here, so the shrunk timeline may fail in another way than the first did.
    // Only the steps are replaced: the start and the timer order stay.
    shrunk.steps = Shrink(shrunk.steps, [&](const std::vector<Step>& steps) {
      Timeline candidate = timeline;
      candidate.steps = steps;
      return Play(candidate).has_value();
    });
    // Played once more for the step index within the shorter list and the message that belongs to
    // it.
    const std::optional<TimelineRun::Failure> again = Play(shrunk);
    ADD_FAILURE() << "seed " << seed << " (VELMORA_PROPERTY_SEED=" << seed
                  << " VELMORA_PROPERTY_RUNS=1 replays it), step " << failure->step << ": "
                  << failure->what << "\nshrunk to " << shrunk.steps.size() << " steps, step "
                  << (again ? again->step : 0) << ": " << (again ? again->what : "passes") << "\n"
                  << Describe(shrunk);
  }
}

// `timeline` takes the braces that Describe prints, so a shrunk failure goes in with just a name
// added.
struct FixedCase {
  const char* name;
  Timeline timeline;
};

// Timelines kept for good: the meetings of events that are easiest to get wrong.
const FixedCase kFixedCases[] = {
    // Found at seed 212: the first paint's border, black on black, beside a later paint of
    // the panel's place in blue not-xor, before the border first moves.
    {"a part of the window painted before the border first moves",
     {LocalDateTime(2021, 11, 18, 22, 58, 14, 816),
      false,
      {{Step::Wait, 500}, {Step::TogglePanel}, {Step::Wait, 1000}}}},
    {"hour step mid-minute, the hour hand catching up at the border's paint",
     {LocalDateTime(2026, 12, 18, 10, 41, 25, 500),
      false,
      {{Step::Wait, 3000}, {Step::ClockStep, 3 * 3'600'000}, {Step::Wait, 3000}}}},
    {"daylight saving on and off across a minute and an hour",
     {LocalDateTime(2026, 3, 1, 8, 0, 0, 0),
      true,
      {{Step::DaylightOn, 5500},
       {Step::Wait, 65000},
       {Step::DaylightOff, 2500},
       {Step::Wait, 3000}}}},
    {"about box held open over an arrival and a spring-back",
     {LocalDateTime(2026, 12, 18, 23, 59, 30, 0),
      false,
      {{Step::Wait, 20000}, {Step::AboutBox, 30000}, {Step::Wait, 2000}}}},
    {"panel hidden by hand while a late tick moves the hand through it",
     {LocalDateTime(2026, 12, 18, 10, 41, 0, 300),
      false,
      {{Step::Wait, 2000},
       {Step::TogglePanel},
       {Step::LateTick, 2500},
       {Step::TogglePanel},
       {Step::LateTick, 1500},
       {Step::Wait, 40000}}}},
    {"resize, then a late tick before the resize's paint",
     {LocalDateTime(2026, 12, 18, 10, 41, 0, 300),
      false,
      {{Step::Wait, 2000},
       {Step::Resize, 500, 300},
       {Step::LateTick, 3000},
       {Step::Resize, 150, 600},
       {Step::Wait, 2000}}}},
    {"maximised and restored while the border closes in, in a tick of the same second",
     {LocalDateTime(2026, 12, 18, 10, 41, 0, 300),
      true,
      {{Step::Wait, 30000},
       {Step::Maximise},
       {Step::SameSecondTick, 900},
       {Step::Wait, 5000},
       {Step::Restore},
       {Step::SameSecondTick, 100},
       {Step::Wait, 5000}}}},
    {"clock back by a day and forward by minutes",
     {LocalDateTime(2026, 12, 18, 0, 0, 0, 0),
      false,
      {{Step::Wait, 1000},
       {Step::ClockStep, -86'400'000},
       {Step::Wait, 1000},
       {Step::ClockStep, 7 * 60'000},
       {Step::Wait, 1000},
       {Step::ClockStep, -59'000},
       {Step::Wait, 2000}}}},
};

TEST(PictureStaysTrue, FixedTimelines) {
  for (const FixedCase& c : kFixedCases) {
    const std::optional<TimelineRun::Failure> failure = Play(c.timeline);
    // The message is built only on failure, so the empty optional is not dereferenced when a case
    // passes.
    EXPECT_FALSE(failure) << c.name << ", step " << failure->step << ": " << failure->what;
  }
}

TEST(PictureStaysTrue, ShrinkKeepsWhatTheFailureNeeds) {
  const Timeline timeline = RandomTimeline(7, kStepsPerTimeline);
  // Fails while a panel toggle comes somewhere before a maximise.
  const auto fails = [](const std::vector<Step>& steps) {
    bool toggled = false;
    for (const Step& step : steps) {
      toggled |= step.kind == Step::TogglePanel;
      if (toggled && step.kind == Step::Maximise) return true;
    }
    return false;
  };
  // Depends on seed 7 drawing a toggle before a maximise. A change to the order or weights of the
  // draws can take that away, and then another seed is needed.
  ASSERT_TRUE(fails(timeline.steps));
  const std::vector<Step> shrunk = Shrink(timeline.steps, fails);
  // Neither step fails alone, and from any longer failing list one step can be dropped, so exactly
  // two must be left.
  ASSERT_EQ(shrunk.size(), 2u);
  EXPECT_EQ(shrunk[0].kind, Step::TogglePanel);
  EXPECT_EQ(shrunk[1].kind, Step::Maximise);
}

}  // namespace
