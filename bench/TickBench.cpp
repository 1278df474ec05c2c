#include <benchmark/benchmark.h>

#include "SecondHandStep.h"
#include "ShownClock.h"

namespace {

// The second hand moved on by one second, outside a paint, up to the pixels handed on.
void BM_SecondHandUpdate(benchmark::State& state) {
  ShownClock clock;
  for (auto _ : state) {
    StepSecondHand(clock.Form());
    ShownClock::DeliverQueuedEvents();
  }
  // A hand that moves always changes what the screen shows: nothing counted means the count
  // no longer sees how the pixels get there.
  if (!clock.HostPainted()) state.SkipWithError("no paint event reached the form's host");
  clock.Report(state);
}

// One second of running: both timers and the paint they bring, over the border's cycles,
// the panel's blinks and the changes of minute as they come.
void BM_WholeTick(benchmark::State& state) {
  ShownClock clock;
  for (auto _ : state) {
    clock.Loop().Advance(1000);
    ShownClock::DeliverQueuedEvents();
  }
  clock.Report(state);
}

}  // namespace

// Qt may hand image copies to its worker threads: the CPU time is the whole process's.
BENCHMARK(BM_SecondHandUpdate)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeTick)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);
