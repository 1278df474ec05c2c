#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Clock.h"
#include "PictureCheck.h"
#include "SilentSound.h"
#include "Timeline.h"
#include "VirtualLoop.h"

using velmora::platform::LocalClock;
using velmora::platform::VirtualLoop;

// The clock program made afresh on the virtual loop and played along a timeline, its picture
// checked after every handler and every paint.
class TimelineRun final {
 public:
  struct Failure {
    std::size_t step;
    std::string what;
  };

  explicit TimelineRun(const Timeline& timeline);
  ~TimelineRun();
  TimelineRun(const TimelineRun&) = delete;
  TimelineRun& operator=(const TimelineRun&) = delete;

  std::optional<Failure> Play();

 private:
  // The loop's clock, remembering what the last reading gave.
  class ReadClock final : public LocalClock {
   public:
    explicit ReadClock(const LocalClock& base) : base_(base) {}
    TDateTime LocalNow() const override { return last = base_.LocalNow(); }
    mutable TDateTime last = 0;

   private:
    const LocalClock& base_;
  };

  void Apply(const Step& step);
  // Serves events one at a time for `ms`, checking after each.
  void RunFor(std::int64_t ms);
  void Check();
  void Fail(const std::string& what);
  std::int64_t WallMs() const;
  void SetWallMs(std::int64_t ms);

  const Timeline& timeline_;
  VirtualLoop loop_;
  ReadClock clock_{loop_};
  SilentSound sound_;
  std::unique_ptr<PictureCheck> check_;
  std::int64_t aboutBoxMs_ = 0;
  std::optional<std::string> failure_;
};
