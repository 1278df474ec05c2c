#include <benchmark/benchmark.h>

#include "ShownClock.h"

namespace {

// The whole client area invalidated and its paint served, up to the pixels handed on.
void BM_FullPaint(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  ShownClock clock(width, height);
  if (!clock.ShownAt(width, height)) {
    state.SkipWithError("the window is not shown at that client size");
    return;
  }
  for (auto _ : state) {
    clock.Form().Invalidate();
    clock.Loop().ServeDue();
    ShownClock::DeliverQueuedEvents();
  }
  clock.Report(state);
}

}  // namespace

// Qt may hand image copies to its worker threads: the CPU time is the whole process's.
BENCHMARK(BM_FullPaint)
    ->Args({ShownClock::kClientWidth, ShownClock::kClientHeight})
    ->Args({1280, 1024})
    ->ArgNames({"w", "h"})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
