/*
 * Times FormatDateTime on one long date-and-time pattern, moving the value on by a second's
 * fraction of a day per iteration so that successive calls format different times.
 */
#include <benchmark/benchmark.h>

#include "SysUtils.h"
#include "VirtualLoop.h"

using velmora::platform::LocalDateTime;
using velmora::platform::VirtualLoop;

namespace {

constexpr double kOneSecond = 1.0 / 86'400;

// The panel's date line, a new second each time.
void BM_DateLine(benchmark::State& state) {
  const String format = "dddd d mmmm yyyy - h:nn:ss";
  TDateTime when = LocalDateTime(2024, 3, 16, 10, 41, 25);
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatDateTime(format, when));
    when += kOneSecond;
  }
}

}  // namespace

BENCHMARK(BM_DateLine);
