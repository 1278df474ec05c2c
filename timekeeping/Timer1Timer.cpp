/*
 * On each tick, repaints the form if the minute changed, otherwise updates the second hand.
 */
#include "SysUtils.h"
#include "shell/UVelmora.h"

void TForm1::Timer1Timer(TObject*) {
  // Must be saved before DecodeTime overwrites them.
  OldMin = Min;
  OldSec = Sec;
  Word MSec;
  DecodeTime(Time(), Hour, Min, Sec, MSec);
  if (Min == OldMin)
    UpdateSecondHand();
  else
    Repaint();
  Panel1->Caption = FormatDateTime("dddd d mmmm yyyy - h:nn:ss", Now());
}
