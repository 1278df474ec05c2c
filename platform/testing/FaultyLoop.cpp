/*
 * Stands in front of another loop and asks Strikes, before each call that can be armed, whether
 * that call is the one to fail. Fail stores one pending fault per kind; a strike erases it, so the
 * next call of that kind goes through again. A failed call does not reach the inner loop.
 */
#include "FaultyLoop.h"

#include <utility>

#include "Classes.h"

namespace velmora::platform {

FaultyLoop::FaultyLoop(MessageLoop& inner) : inner_(inner) {
  MessageLoop::Install(this);
  MessageBoxOutput::Install(this);
}

FaultyLoop::~FaultyLoop() {
  MessageBoxOutput::Install(innerBoxes_);
  MessageLoop::Install(&inner_);
}

void FaultyLoop::Fail(Fault fault, String text, int passing) {
  armed_[fault] = {std::move(text), passing};
}

std::optional<String> FaultyLoop::Strikes(Fault fault) const {
  const auto it = armed_.find(fault);
  if (it == armed_.end()) return std::nullopt;
  // With passing at 2, two calls count it down to 0 and the third fails.
  if (it->second.passing > 0) {
    --it->second.passing;
    return std::nullopt;
  }
  String text = std::move(it->second.text);
  armed_.erase(it);
  return text;
}

void FaultyLoop::ThrowIfStrikes(Fault fault) const {
  if (const std::optional<String> text = Strikes(fault)) throw Exception(*text);
}

TDateTime FaultyLoop::LocalNow() const {
  ThrowIfStrikes(Fault::ClockReading);
  return inner_.LocalNow();
}

bool FaultyLoop::StartTimer(TTimer& timer, unsigned intervalMs) {
  // A refusal carries no text, so the armed one is dropped.
  if (Strikes(Fault::TimerStart)) return false;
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
