#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "DisplayedPixels.h"
#include "VirtualLoop.h"
#include "shell/UVelmora.h"

using velmora::platform::VirtualLoop;

// The clock as its entry makes it, shown on the offscreen platform and run in virtual time:
// Form1 created, shown and painted, at the client size asked for. Counts the pixels its
// window hands to the display from then on.
class ShownClock final {
 public:
  static constexpr int kClientWidth = 371;
  static constexpr int kClientHeight = 370;

  explicit ShownClock(int clientWidth = kClientWidth, int clientHeight = kClientHeight);
  ~ShownClock();
  ShownClock(const ShownClock&) = delete;
  ShownClock& operator=(const ShownClock&) = delete;

  VirtualLoop& Loop() { return loop_; }
  TForm1& Form() { return *Form1; }
  // Exposed on the screen at that client size.
  bool ShownAt(int width, int height) const;

  // Delivers what Qt has queued (the paint events among it), as its event loop would next.
  static void DeliverQueuedEvents();
  // The pixels handed to the display since the clock was ready, per iteration.
  void Report(benchmark::State& state) const;
  bool HostPainted() const { return displayed_->Host() > 0; }

 private:
  VirtualLoop loop_;
  std::unique_ptr<DisplayedPixels> displayed_;
  bool exposed_ = false;
};
