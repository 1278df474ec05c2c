/*
 * Converts between UTF-16 and byte text in two calls: the first, given no buffer, returns the
 * length needed, and the second fills a string of that length.
 */
#include "WideText.h"

#include "Win32Api.h"

namespace velmora::platform {

namespace {

std::wstring Widen(UINT codePage, std::string_view text) {
  // The system call fails on a length of 0, so empty text is answered here.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
  return wide;
}

}  // namespace

std::wstring WideFromUtf8(std::string_view text) { return Widen(CP_UTF8, text); }

std::wstring WideFromCodePage1252(std::string_view text) { return Widen(1252, text); }

std::string Utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  // With an explicit length the text needs no closing null, and none is counted in the result.
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

}  // namespace velmora::platform
