/*
 * Passes the call on as a box with only OK.
 */
#include "MessageBoxCall.h"

#include "WinApiMessageBox.h"

int CallMessageBoxA(void* owner, const char* text, const char* caption) {
  return MessageBoxA(static_cast<HWND>(owner), text, caption, MB_OK);
}
