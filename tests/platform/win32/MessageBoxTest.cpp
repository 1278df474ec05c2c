#include <string>

#include "BackendFixture.h"
#include "MessageBoxCall.h"

namespace {

struct ShownBox {
  std::wstring caption;
  std::wstring text;
  bool ownerDisabled = false;
};
ShownBox shown;
HWND owner = nullptr;

// Reads the open box's caption and text as the system shows them, then closes it.
void CALLBACK ReadAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) -> BOOL {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&box));
  if (!box) return;
  KillTimer(nullptr, timer);
  wchar_t buffer[512] = {};
  GetWindowTextW(box, buffer, 512);
  shown.caption = buffer;
  GetDlgItemTextW(box, 0xFFFF, buffer, 512);
  shown.text = buffer;
  shown.ownerDisabled = !IsWindowEnabled(owner);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

// The text comes in code page 1252 and reads the same whatever the system's ANSI code page:
// MessageBoxA itself would decode it in that code page (under 1251, "à è" shows as "а и").
TEST_F(BackendTest, MessageBoxAShowsItsCodePage1252TextAsWritten) {
  ASSERT_EQ(GetACP(), 1251u)
      << "the test runs where the ANSI code page is Cyrillic (LC_ALL=ru_RU.UTF-8)";
  owner = Window();
  shown = {};
  SetTimer(nullptr, 0, 50, &ReadAndClose);
  const int result = CallMessageBoxA(form->Handle(), "\xE0 \xE8 \xA9\rriga due", "Velmora - \xC8");
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(shown.caption, L"Velmora - \u00C8");
  EXPECT_EQ(shown.text, L"\u00E0 \u00E8 \u00A9\rriga due");
  EXPECT_TRUE(shown.ownerDisabled) << "the box is modal to its owner";
  EXPECT_TRUE(IsWindowEnabled(Window()));
}

}  // namespace

namespace {

// An error in a handler ends that handler only: its text shows in the application's error box,
// titled with the application's title, and the loop goes on.
TEST_F(BackendTest, AHandlersErrorShowsInTheApplicationsErrorBox) {
  owner = Window();
  shown = {};
  application->Title = "Velmora3";
  SetTimer(nullptr, 0, 50, &ReadAndClose);
  TNotifyEvent failing = [](TObject*) { throw Exception("Non è un orologio"); };
  velmora::platform::DispatchEvent(failing, form);
  EXPECT_EQ(shown.caption, L"Velmora3");
  EXPECT_EQ(shown.text, L"Non \u00E8 un orologio");
}

}  // namespace
