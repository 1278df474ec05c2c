#include "BackendFixture.h"
// After the system's own header, which the common controls' builds on.
#include <commctrl.h>

#include "ExtCtrls.h"
#include "FormatSettings.h"
#include "StdCtrls.h"

namespace {

HWND ControlWindow(HWND form, const wchar_t* className) {
  return FindWindowExW(form, nullptr, className, nullptr);
}

// The form's tool tip: the one popup of the tool-tip class it owns.
HWND TipsOf(HWND form) {
  std::pair<HWND, HWND> result(form, nullptr);
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM lParam) -> BOOL {
        auto& r = *reinterpret_cast<std::pair<HWND, HWND>*>(lParam);
        wchar_t name[32] = {};
        GetClassNameW(window, name, 32);
        if (std::wstring(name) != TOOLTIPS_CLASSW || GetWindow(window, GW_OWNER) != r.first)
          return TRUE;
        r.second = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&result));
  return result.second;
}

std::wstring HintOf(HWND tips, HWND form, HWND window) {
  wchar_t text[256] = {};
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = form;
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  tool.lpszText = text;
  SendMessageW(tips, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
  return text;
}

// The application's hint colour and pause reach the form's tips, already made, and each
// window's hint is its tool's text: the form's own over its ground, the controls' over them.
TEST_F(BackendTest, HintsAreToolTipsOnTheApplicationsColourAfterItsPause) {
  auto* button = new TButton(form);
  button->SetParent(form);
  button->Hint = "Informazioni sull'uso";
  form->Hint = "Cliccare";
  form->ShowHint = true;
  application->HintColor = clAqua;
  application->HintPause = 100;
  const HWND tips = TipsOf(Window());
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(SendMessageW(tips, TTM_GETTIPBKCOLOR, 0, 0), static_cast<LRESULT>(clAqua));
  EXPECT_EQ(SendMessageW(tips, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 100);
  EXPECT_EQ(HintOf(tips, Window(), Window()), L"Cliccare");
  EXPECT_EQ(HintOf(tips, Window(), ControlWindow(Window(), L"BUTTON")), L"Informazioni sull'uso");
  form->ShowHint = false;
  EXPECT_EQ(HintOf(tips, Window(), ControlWindow(Window(), L"BUTTON")), L"");
}

// Activation gives the focus to the first control that takes it; disabling the control gives
// it to the form itself, and enabling it again does not take it back.
TEST_F(BackendTest, FocusGoesToTheButtonAndToTheFormWhenTheButtonIsDisabled) {
  auto* button = new TButton(form);
  button->SetParent(form);
  button->TabOrder = 0;
  const HWND buttonWindow = ControlWindow(Window(), L"BUTTON");
  SetActiveWindow(nullptr);
  SetForegroundWindow(Window());
  SetActiveWindow(Window());
  Settle();
  EXPECT_EQ(GetFocus(), buttonWindow);
  EXPECT_TRUE(button->Focused());
  button->Enabled = false;
  EXPECT_EQ(GetFocus(), Window());
  button->Enabled = true;
  EXPECT_EQ(GetFocus(), Window());
  EXPECT_TRUE(IsWindowEnabled(buttonWindow));
}

// A change of the regional settings, announced to the window, has the time separator read
// again from the user's locale.
TEST_F(BackendTest, ASettingChangeOfRegionalSettingsReadsTheTimeSeparatorAgain) {
  wchar_t saved[64] = {};
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTTIME, saved, 64);
  GetTimeSeparator();
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTTIME, L"HH.mm"));
  SendMessageW(Window(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"other"));
  const String unchanged = TimeSeparator;
  SendMessageW(Window(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  const String changed = TimeSeparator;
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTTIME, saved);
  GetTimeSeparator();
  EXPECT_EQ(unchanged, ":");
  EXPECT_EQ(changed, ".");
}

}  // namespace
