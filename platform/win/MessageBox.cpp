/*
 * Turns a MessageBoxA call into a request that carries both the raw and the decoded strings, hands
 * it to the output in use and returns that output's result.
 */
#include "CodePage1252.h"
#include "MessageBoxOutput.h"
#include "WinApiMessageBox.h"

using velmora::platform::DecodeCodePage1252;
using velmora::platform::MessageBoxOutput;
using velmora::platform::MessageBoxRequest;

namespace {

// CR, LF and CR LF each end a line.
String Lines(String text) {
  String out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      // Skips the LF of a CR LF pair, so "a\r\nb" gets one line break, not two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

int MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
  MessageBoxRequest request;
  request.owner = hWnd;
  // Null strings become empty ones here, before anything is decoded.
  request.rawCaption = lpCaption ? lpCaption : "";
  request.rawText = lpText ? lpText : "";
  request.caption = Lines(DecodeCodePage1252(request.rawCaption));
  request.text = Lines(DecodeCodePage1252(request.rawText));
  request.type = uType;
  return MessageBoxOutput::Current().ShowMessageBox(request);
}
