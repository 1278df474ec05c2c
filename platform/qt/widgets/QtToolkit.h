#pragma once

#include "Toolkit.h"

namespace velmora::platform {

// The toolkit on Qt Widgets: forms are top-level widgets, controls child widgets, resources
// Qt's compiled-in ones. Needs the QApplication.
class QtToolkit final : public Toolkit {
 public:
  std::unique_ptr<FormWindow> CreateFormWindow(TForm& form) override;
  std::unique_ptr<ButtonPeer> CreateButton(std::function<void()> clicked) override;
  std::unique_ptr<PanelPeer> CreatePanel(const TPanel& panel) override;
  void SetApplicationName(const String& name) override;
  void SetHintsEnabled(bool enabled) override;
  void SetHintColor(TColor color) override;
  void SetHintPause(int milliseconds) override;
  std::optional<String> Resource(const String& name) const override;
};

}  // namespace velmora::platform
