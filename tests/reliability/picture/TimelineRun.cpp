/*
 * Plays a list of steps against the clock's form on virtual time and stops at the first wrong
 * picture. Play hands each step to Apply, which changes the wall clock, the window or the running
 * time; RunFor serves the loop's events one by one with a Check after each. The message box
 * callback also calls RunFor, so events can be served inside a click handler that has not yet
 * returned. The first failure stays in failure_, and both loops end on it.
 */
#include "TimelineRun.h"

#include <QApplication>
#include <cmath>

#include "TestAccess.h"
#include "WinApiMessageBox.h"
#include "shell/UVelmora.h"

using velmora::platform::DispatchEvent;
using velmora::platform::FormHost;
using velmora::platform::HostOf;
using velmora::platform::InstallLocalClock;
using velmora::platform::LocalDateTime;
using velmora::platform::MessageBoxRequest;

namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kHour = 3600 * kSecond;
constexpr double kMsPerDay = 86'400'000.0;

// A TDateTime counts days, so 0.5 gives 43,200,000. It rounds because a fraction of a day is
// seldom exact in a double, and truncating could lose a millisecond.
std::int64_t MsOf(TDateTime time) { return std::llround(time * kMsPerDay); }

}  // namespace

TimelineRun::TimelineRun(const Timeline& timeline) : timeline_(timeline) {
  InstallLocalClock(&clock_);
  loop_.SetLocalTime(timeline.start);
  clock_.last = timeline.start;
  loop_.OnMessageBox = [this](const MessageBoxRequest& request) {
    if (request.caption != "Velmora - Orologiaio" || request.type != MB_OK) {
      Fail("an error box: " + request.text);
      return IDOK;
    }
    // The button's handler is still waiting for its answer here, so the timers go on under the
    // open box.
    RunFor(aboutBoxMs_);
    return IDOK;
  };
  Application = new TApplication;
  Application->CreateForm(Form1);
  check_ = std::make_unique<PictureCheck>(*Form1);
  // Otherwise the timer started first goes first: Timer1, then Timer3, then Timer2.
  if (timeline.timer2First) loop_.ServeFirst(Form1->Timer2);
  Form1->Show();
  QApplication::processEvents();
}

TimelineRun::~TimelineRun() {
  delete Application;
  Form1 = nullptr;
  // clock_ is destroyed before loop_, so the installed clock must not be left pointing at it.
  InstallLocalClock(&loop_);
}

std::optional<TimelineRun::Failure> TimelineRun::Play() {
  const std::vector<Step>& steps = timeline_.steps;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Apply(steps[i]);
    Check();
    if (failure_) return Failure{i, *failure_};
  }
  // Check lets an owed paint pass while the steps run; once everything due by now has been served,
  // none may be left. A failure found here carries steps.size() as its step.
  RunFor(0);
  const PictureCheck::Result last = check_->Check();
  if (last.verdict == PictureCheck::Verdict::Owed) Fail("left owing a paint: " + last.what);
  if (last.verdict == PictureCheck::Verdict::False) Fail(last.what);
  if (loop_.QuitRequested()) Fail("the clock closed");
  if (failure_) return Failure{steps.size(), *failure_};
  return std::nullopt;
}

void TimelineRun::Apply(const Step& step) {
  FormHost& host = HostOf(*Form1);
  switch (step.kind) {
    case Step::Wait:
      RunFor(step.value);
      break;
    case Step::LateTick:
      loop_.Spend(step.value);
      RunFor(0);
      break;
    case Step::SameSecondTick: {
      const std::int64_t due = loop_.DueIn(*Form1->Timer1);
      // The wall clock is set back by the wait before the tick. With a last reading of
      // 12:00:05.700, a value of 300 and 400 ms to go, it is set to 12:00:04.900 and the tick
      // reads 12:00:05.300.
      SetWallMs(MsOf(clock_.last) / kSecond * kSecond + step.value - due);
      RunFor(due);
      break;
    }
    case Step::ClockStep:
      SetWallMs(WallMs() + step.value);
      break;
    case Step::DaylightOn:
    case Step::DaylightOff: {
      // Rome's clocks go from 2:00 to 3:00 on the last Sunday of March and from 3:00 back to
      // 2:00 on the last Sunday of October: the jump comes after the last millisecond before.
      const bool on = step.kind == Step::DaylightOn;
      const std::int64_t change =
          MsOf(on ? LocalDateTime(2026, 3, 29, 2, 0, 0) : LocalDateTime(2026, 10, 25, 3, 0, 0));
      SetWallMs(change - step.value);
      // Stops one millisecond short: in spring 1:59:59.999 then jumps to 2:59:59.999, and the next
      // millisecond reads 3:00.
      RunFor(step.value - 1);
      SetWallMs(WallMs() + (on ? kHour : -kHour));
      break;
    }
    case Step::Resize:
      host.resize(static_cast<int>(step.value), step.height);
      QApplication::processEvents();
      break;
    case Step::Maximise:
      host.showMaximized();
      QApplication::processEvents();
      break;
    case Step::Restore:
      host.showNormal();
      QApplication::processEvents();
      break;
    case Step::TogglePanel:
      Form1->Panel1->Visible = !Form1->Panel1->Visible;
      break;
    case Step::AboutBox:
      // A click on the disabled button would close the window instead.
      if (!Form1->Button1->Enabled) break;
      aboutBoxMs_ = step.value;
      DispatchEvent(Form1->Button1->OnClick, Form1->Button1);
      break;
  }
}

void TimelineRun::RunFor(std::int64_t ms) {
  const std::int64_t until = loop_.Elapsed() + ms;
  while (!failure_ && loop_.ServeNextUntil(until)) Check();
}

void TimelineRun::Check() {
  if (failure_) return;
  const PictureCheck::Result result = check_->Check();
  if (result.verdict == PictureCheck::Verdict::False) Fail(result.what);
}

void TimelineRun::Fail(const std::string& what) {
  if (failure_) return;
  failure_ = what + " (after " + std::to_string(loop_.Elapsed()) + " ms of running)";
}

std::int64_t TimelineRun::WallMs() const { return MsOf(loop_.LocalNow()); }

void TimelineRun::SetWallMs(std::int64_t ms) {
  loop_.SetLocalTime(static_cast<TDateTime>(ms) / kMsPerDay);
}
