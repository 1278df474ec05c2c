#pragma once

#include "SysTypes.h"

// Date and time functions of the run-time library. A TDateTime counts days since 30 December
// 1899; its fraction is the time of day. Before day 0 the integer part is the day and the
// fraction's magnitude the time, so -1.25 is 29 December 1899, 6:00.

// The local date and time, from one reading of the installed clock.
TDateTime Now();
// The time of day alone (fraction only), from its own reading of the clock.
TDateTime Time();
// Today's date alone (no fraction), from its own reading of the clock.
TDateTime Date();

// Split to the nearest millisecond; a time that rounds up to midnight belongs to the next day.
void DecodeTime(TDateTime DateTime, Word& Hour, Word& Min, Word& Sec, Word& MSec);
void DecodeDate(TDateTime DateTime, Word& Year, Word& Month, Word& Day);
// 1 is Sunday, 7 Saturday.
int DayOfWeek(TDateTime DateTime);

// Years 1 to 9999; throw EConvertError for a date or time that does not exist.
TDateTime EncodeDate(Word Year, Word Month, Word Day);
TDateTime EncodeTime(Word Hour, Word Min, Word Sec, Word MSec);

// Formats with the tokens below (letters in either case); anything else is copied as it is.
//   d  dd  dddd     day of month, two-digit day, long weekday name
//   m  mm  mmmm     month number, two-digit month, long month name
//   yy  yyyy        two-digit year, four-digit year
//   h hh  n nn  s ss  z zzz
//                   hour (0-23), minute, second, millisecond, unpadded and padded
//   :               the locale's time separator
//   "text" 'text'   copied without the quotes
// A longer run of a letter is read from the left as the longest token that fits, so "ddd" is
// "dd" then "d". Names come from the settings in FormatSettings.h and are copied verbatim.
String FormatDateTime(const String& Format, TDateTime DateTime);
