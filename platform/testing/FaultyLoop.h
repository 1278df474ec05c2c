#pragma once

#include <map>
#include <optional>

#include "MessageBoxOutput.h"
#include "MessageLoop.h"

namespace velmora::platform {

// Hands every call on to another loop, except the ones a test has armed to fail, as the
// system under the layer would fail them. Installs itself as the loop, the clock and the
// message box output while it lives, then gives them back.
class FaultyLoop final : public MessageLoop, public MessageBoxOutput {
 public:
  enum class Fault {
    ClockReading,  // throws
    PaintRequest,  // throws
    Quit,          // throws
    MessageBox,    // throws
    TimerStart,    // refused: the layer raises its own error
  };

  explicit FaultyLoop(MessageLoop& inner);
  ~FaultyLoop() override;
  FaultyLoop(const FaultyLoop&) = delete;
  FaultyLoop& operator=(const FaultyLoop&) = delete;

  // The call of that kind after `passing` more that go through fails once, with `text`.
  void Fail(Fault fault, String text, int passing = 0);

  TDateTime LocalNow() const override;
  bool StartTimer(TTimer& timer, unsigned intervalMs) override;
  void StopTimer(TTimer& timer) override { inner_.StopTimer(timer); }
  void PostPaint(TForm& form) override;
  void CancelPaint(TForm& form) override { inner_.CancelPaint(form); }
  void Run() override { inner_.Run(); }
  void Quit() override;
  int ShowMessageBox(const MessageBoxRequest& request) override;

 private:
  struct Pending {
    String text;
    int passing = 0;
  };
  // The text to fail with, and disarmed, when this call is the one to fail.
  std::optional<String> Strikes(Fault fault) const;
  void ThrowIfStrikes(Fault fault) const;

  MessageLoop& inner_;
  MessageBoxOutput* innerBoxes_ = MessageBoxOutput::Installed();
  mutable std::map<Fault, Pending> armed_;
};

}  // namespace velmora::platform
