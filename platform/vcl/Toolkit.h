#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ControlPeers.h"
#include "FormWindow.h"

class TForm;
class TPanel;

namespace velmora::platform {

// The toolkit under the component library: it makes the windows and controls' carriers,
// and holds what is the application's as a whole. The backend installs one; tests install
// it beside a virtual message loop.
class Toolkit {
 public:
  virtual ~Toolkit() = default;

  virtual std::unique_ptr<FormWindow> CreateFormWindow(TForm& form) = 0;
  virtual std::unique_ptr<ButtonPeer> CreateButton(std::function<void()> clicked) = 0;
  virtual std::unique_ptr<PanelPeer> CreatePanel(const TPanel& panel) = 0;

  // The name the desktop shows for the application and files its windows under.
  virtual void SetApplicationName(const String& name) = 0;
  virtual void SetHintsEnabled(bool enabled) = 0;
  virtual void SetHintColor(TColor color) = 0;
  virtual void SetHintPause(int milliseconds) = 0;
  // A compiled-in resource's bytes, by its name; nullopt where there is none.
  virtual std::optional<String> Resource(const String& name) const = 0;

  // Throws Exception where none is installed.
  static Toolkit& Current();
  // nullptr where none is installed.
  static Toolkit* Installed();
  // nullptr uninstalls.
  static void Install(Toolkit* toolkit);
};

}  // namespace velmora::platform
