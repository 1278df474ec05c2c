/*
 * Makes the windows and controls that the layer asks for, hands the hint settings to the tips of
 * all forms at once, and reads resources out of the running executable.
 */
#include "Win32Toolkit.h"

#include "ChildControls.h"
#include "FormFrame.h"
#include "HintTips.h"
#include "ResourceName.h"

namespace velmora::platform {

std::unique_ptr<FormWindow> Win32Toolkit::CreateFormWindow(TForm& form) {
  return std::make_unique<FormFrame>(form, application_.Handle());
}

std::unique_ptr<ButtonPeer> Win32Toolkit::CreateButton(std::function<void()> clicked) {
  return std::make_unique<ButtonControl>(std::move(clicked));
}

std::unique_ptr<PanelPeer> Win32Toolkit::CreatePanel(const TPanel& panel) {
  return std::make_unique<PanelControl>(panel);
}

void Win32Toolkit::SetApplicationName(const String& name) { application_.SetTitle(name); }

void Win32Toolkit::SetHintsEnabled(bool enabled) { HintTips::SetEnabled(enabled); }

void Win32Toolkit::SetHintColor(TColor color) { HintTips::SetColor(color); }

void Win32Toolkit::SetHintPause(int milliseconds) { HintTips::SetPause(milliseconds); }

// The path is first reduced to a resource name, so ":/forms/TFORM1" is looked up as "TFORM1". A
// resource that is not found or cannot be loaded gives nullopt.
std::optional<String> Win32Toolkit::Resource(const String& name) const {
  const HMODULE module = GetModuleHandleW(nullptr);
  const HRSRC found = FindResourceW(module, ResourceNameOf(name).c_str(), RT_RCDATA);
  if (!found) return std::nullopt;
  const HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return std::nullopt;
  // The size is passed because the data may hold null bytes and need not end in one. The string is
  // a copy; the locked bytes belong to the module and are not freed.
  return String(static_cast<const char*>(bytes), SizeofResource(module, found));
}

}  // namespace velmora::platform
