#pragma once

#include "ApplicationWindow.h"
#include "Toolkit.h"

namespace velmora::platform {

// The toolkit on the system's own windows: forms are top-level windows owned by the
// application's window, controls their child windows, hints tool tips, resources the
// executable's own (RT_RCDATA and RT_GROUP_ICON).
class Win32Toolkit final : public Toolkit {
 public:
  std::unique_ptr<FormWindow> CreateFormWindow(TForm& form) override;
  std::unique_ptr<ButtonPeer> CreateButton(std::function<void()> clicked) override;
  std::unique_ptr<PanelPeer> CreatePanel(const TPanel& panel) override;
  void SetApplicationName(const String& name) override;
  void SetHintsEnabled(bool enabled) override;
  void SetHintColor(TColor color) override;
  void SetHintPause(int milliseconds) override;
  std::optional<String> Resource(const String& name) const override;

 private:
  ApplicationWindow application_;
};

}  // namespace velmora::platform
