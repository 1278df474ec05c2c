#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "Toolkit.h"

namespace velmora::platform {

// A toolkit with no desktop under it, for tests that follow a form through its canvas's
// observer: its windows keep their size, place and update region, its controls' carriers
// hold what they are given, and what is drawn on either goes nowhere. The compiled-in
// resources are the ones the test names. Installs itself while it lives.
class RecordingToolkit final : public Toolkit {
 public:
  explicit RecordingToolkit(std::map<String, String> resources = {});
  ~RecordingToolkit() override;
  RecordingToolkit(const RecordingToolkit&) = delete;
  RecordingToolkit& operator=(const RecordingToolkit&) = delete;

  std::unique_ptr<FormWindow> CreateFormWindow(TForm& form) override;
  std::unique_ptr<ButtonPeer> CreateButton(std::function<void()> clicked) override;
  std::unique_ptr<PanelPeer> CreatePanel(const TPanel& panel) override;
  void SetApplicationName(const String&) override {}
  void SetHintsEnabled(bool) override {}
  void SetHintColor(TColor) override {}
  void SetHintPause(int) override {}
  std::optional<String> Resource(const String& name) const override;

 private:
  const std::map<String, String> resources_;
};

}  // namespace velmora::platform
