#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "SysTypes.h"

// One thing that happens to the running clock.
struct Step {
  enum Kind {
    Wait,            // time runs on normally for `value` ms
    LateTick,        // the thread is busy for `value` ms, then serves what fell due
    SameSecondTick,  // the next tick reads the same second as the last, `value` ms into it
    ClockStep,       // the wall clock moves by `value` ms
    DaylightOn,      // runs `value` ms up to 2:00 on the spring day in Rome; 2:00 becomes 3:00
    DaylightOff,     // runs `value` ms up to 3:00 on the autumn day in Rome; 3:00 becomes 2:00
    Resize,          // the window system gives a client area of `value` x `height`
    Maximise,
    Restore,
    TogglePanel,
    AboutBox,  // "?" is clicked while enabled and the box stays open for `value` ms
  };
  Kind kind;
  std::int64_t value = 0;
  int height = 0;
};

struct Timeline {
  TDateTime start;   // the wall clock when the window is made
  bool timer2First;  // Timer2 is served before Timer3 when both fall due together
  std::vector<Step> steps;
};

// A timeline of `length` steps drawn from `seed`, mixing every kind of step.
Timeline RandomTimeline(std::uint64_t seed, int length);

// C++ that makes the timeline again, for a table of fixed cases.
std::string Describe(const Timeline& timeline);

// Delta debugging: a shortest-found sublist of the steps that still fails.
std::vector<Step> Shrink(std::vector<Step> steps,
                         const std::function<bool(const std::vector<Step>&)>& fails);
