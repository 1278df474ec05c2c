/*
 * Gives a form one tool-tip window in which each hinted window is a tool keyed by its handle. The
 * on-off state, colour and pause are kept once for the process, beside a list of the living
 * HintTips. A static setter stores its value and then has each listed object send the whole set to
 * its own tip window; the constructor sends the same set, so a form made later starts with the
 * current settings.
 */
#include "HintTips.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <algorithm>
#include <vector>

namespace velmora::platform {

namespace {

// The list holds plain pointers and owns none: each object adds itself when made and takes itself
// out when destroyed.
struct HintSettings {
  bool enabled = true;
  TColor color = RGB(255, 255, 225);
  int pause = 500;
  std::vector<HintTips*> tips;
};

// Built on first use, so a setting made before there is a form is kept for its tips.
HintSettings& Settings() {
  static HintSettings settings;
  return settings;
}

TOOLINFOW ToolOf(HWND form, HWND window, wchar_t* text) {
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // The tool is a whole window named by its handle, and the tip subclasses that window to see its
  // mouse messages without the form passing them on.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = form;
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  tool.lpszText = text;
  return tool;
}

}  // namespace

HintTips::HintTips(HWND form)
    : form_(form),
      tip_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form,
                           nullptr, GetModuleHandleW(nullptr), nullptr)) {
  // A themed tip keeps the theme's colours and ignores the one it is given.
  SetWindowTheme(tip_, L"", L"");
  Settings().tips.push_back(this);
  ApplySettings();
}

HintTips::~HintTips() {
  // Leaves the list first, so that a later setter does not reach a destroyed object.
  std::erase(Settings().tips, this);
  DestroyWindow(tip_);
}

void HintTips::SetHint(HWND window, const std::wstring& text) {
  if (text.empty()) {
    Forget(window);
    return;
  }
  // The structure wants writable characters, hence a copy, which outlives the messages sent below.
  std::wstring copy = text;
  TOOLINFOW tool = ToolOf(form_, window, copy.data());
  TOOLINFOW existing = ToolOf(form_, window, nullptr);
  // With a null text this asks only whether the tool is there: a known one gets the new text, an
  // unknown one is added.
  if (SendMessageW(tip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&existing)))
    SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  else
    SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void HintTips::Forget(HWND window) {
  TOOLINFOW tool = ToolOf(form_, window, nullptr);
  SendMessageW(tip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void HintTips::ApplySettings() {
  const HintSettings& settings = Settings();
  SendMessageW(tip_, TTM_ACTIVATE, settings.enabled, 0);
  SendMessageW(tip_, TTM_SETTIPBKCOLOR, settings.color, 0);
  SendMessageW(tip_, TTM_SETTIPTEXTCOLOR, RGB(0, 0, 0), 0);
  SendMessageW(tip_, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(settings.pause, 0));
}

void HintTips::SetEnabled(bool enabled) {
  Settings().enabled = enabled;
  for (HintTips* tips : Settings().tips) tips->ApplySettings();
}

void HintTips::SetColor(TColor color) {
  Settings().color = color;
  for (HintTips* tips : Settings().tips) tips->ApplySettings();
}

void HintTips::SetPause(int milliseconds) {
  Settings().pause = milliseconds;
  for (HintTips* tips : Settings().tips) tips->ApplySettings();
}

}  // namespace velmora::platform
