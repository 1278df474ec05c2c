#include "Win32LocaleSource.h"

#include <string>

#include "WideText.h"
#include "Win32Api.h"

namespace velmora::platform {

namespace {

String Info(const wchar_t* locale, LCTYPE type) {
  wchar_t buffer[128];
  const int length = GetLocaleInfoEx(locale, type, buffer, static_cast<int>(std::size(buffer)));
  return length > 1 ? Utf8FromWide(std::wstring_view(buffer, static_cast<std::size_t>(length - 1)))
                    : String();
}

LocaleData DataOf(const wchar_t* locale) {
  LocaleData data;
  // The system numbers weekdays from Monday (LOCALE_SDAYNAME1) to Sunday (LOCALE_SDAYNAME7).
  for (int i = 0; i < 7; ++i)
    data.longDayNames[i] = Info(locale, i == 0 ? LOCALE_SDAYNAME7 : LOCALE_SDAYNAME1 + i - 1);
  // The names as they stand alone, not as a date phrase inflects them.
  for (int i = 0; i < 12; ++i) data.longMonthNames[i] = Info(locale, LOCALE_SMONTHNAME1 + i);
  data.shortTimeFormat = Info(locale, LOCALE_SSHORTTIME);
  return data;
}

}  // namespace

LocaleData Win32LocaleSource::UserLocale() const { return DataOf(LOCALE_NAME_USER_DEFAULT); }

LocaleData Win32LocaleSource::Named(const String& localeName) const {
  String name = localeName.substr(0, localeName.find_first_of(".@"));
  for (char& c : name)
    if (c == '_') c = '-';
  const std::wstring wide = WideFromUtf8(name);
  if (wide.empty() || !IsValidLocaleName(wide.c_str())) return DataOf(LOCALE_NAME_INVARIANT);
  return DataOf(wide.c_str());
}

}  // namespace velmora::platform
