/*
 * Times the conversions between long double and Real48, one benchmark for each direction, both
 * cycling through the same sixty angles so that the figure does not hang on a single bit pattern.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <numbers>

#include "Real48.h"

namespace {

// The angles a tick stores: every second of the dial, as the hands compute them.
std::array<long double, 60> SecondAngles() {
  std::array<long double, 60> angles{};
  for (int s = 0; s < 60; ++s) angles[s] = s * 2 * std::numbers::pi_v<long double> / 60;
  return angles;
}

void BM_Real48Store(benchmark::State& state) {
  const std::array<long double, 60> angles = SecondAngles();
  std::size_t i = 0;
  for (auto _ : state) {
    long double value = angles[i];
    // Hides the value from the optimiser, which could otherwise work the conversion out early; the
    // call after the conversion keeps its result from being discarded.
    benchmark::DoNotOptimize(value);
    Real48 stored = value;
    benchmark::DoNotOptimize(stored);
    i = (i + 1) % angles.size();
  }
}

void BM_Real48Load(benchmark::State& state) {
  std::array<Real48, 60> stored{};
  const std::array<long double, 60> angles = SecondAngles();
  for (std::size_t s = 0; s < angles.size(); ++s) stored[s] = angles[s];
  std::size_t i = 0;
  for (auto _ : state) {
    Real48 value = stored[i];
    benchmark::DoNotOptimize(value);
    long double loaded = value;
    benchmark::DoNotOptimize(loaded);
    i = (i + 1) % stored.size();
  }
}

}  // namespace

BENCHMARK(BM_Real48Store);
BENCHMARK(BM_Real48Load);
