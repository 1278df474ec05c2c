/*
 * Wraps a loop and checks each call that can be armed against a table of pending faults before
 * passing it on. A fault either throws its text or, for a timer start, turns into a refusal.
 */
#include "FaultyLoop.h"

#include <utility>

#include "Classes.h"

namespace velmora::platform {

FaultyLoop::FaultyLoop(MessageLoop& inner) : inner_(inner) {
  // innerBoxes_ is initialised before this body runs, so it holds the output that was installed
  // before this object took over.
  MessageLoop::Install(this);
  MessageBoxOutput::Install(this);
}

FaultyLoop::~FaultyLoop() {
  MessageBoxOutput::Install(innerBoxes_);
  MessageLoop::Install(&inner_);
}

void FaultyLoop::Fail(Fault fault, String text, int passing) {
  // Arming a kind again replaces its pending fault.
  armed_[fault] = {std::move(text), passing};
}

bool FaultyLoop::Strikes(Fault fault, String& text) const {
  const auto it = armed_.find(fault);
  if (it == armed_.end()) return false;
  // With passing at 2, two calls go through and the third strikes.
  if (it->second.passing > 0) {
    --it->second.passing;
    return false;
  }
  text = std::move(it->second.text);
  armed_.erase(it);
  return true;
}

void FaultyLoop::ThrowIfStrikes(Fault fault) const {
  if (String text; Strikes(fault, text)) throw Exception(text);
}

TDateTime FaultyLoop::LocalNow() const {
  ThrowIfStrikes(Fault::ClockReading);
  return inner_.LocalNow();
}

bool FaultyLoop::StartTimer(TTimer& timer, unsigned intervalMs) {
  // The text is dropped here; the caller sees only false.
  if (String text; Strikes(Fault::TimerStart, text)) return false;
  return inner_.StartTimer(timer, intervalMs);
}

void FaultyLoop::PostPaint(TForm& form) {
  ThrowIfStrikes(Fault::PaintRequest);
  inner_.PostPaint(form);
}

void FaultyLoop::Quit() {
  ThrowIfStrikes(Fault::Quit);
  inner_.Quit();
}

int FaultyLoop::ShowMessageBox(const MessageBoxRequest& request) {
  ThrowIfStrikes(Fault::MessageBox);
  return inner_.ShowMessageBox(request);
}

}  // namespace velmora::platform
