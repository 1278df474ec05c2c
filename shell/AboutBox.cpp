/*
 * Answers a click on the button with a sound and a message box of fixed Italian text. The text is
 * kept as single bytes, so an accented letter is one escape: \xE8 is the e with a grave accent.
 */
#include "UVelmora.h"
#include "WinApiMessageBox.h"
#include "WinApiSound.h"

namespace {

// Code page 1252, lines joined by a carriage return alone.
constexpr const char* kAboutText =
    "Velmora - orologio analogico di Orologiaio\r"
    "Copyright \xA9 1999 Orologiaio\r"
    "\r"
    "     Questo programma \xE8 gratuito: si pu\xF2\r"
    "usare, copiare e distribuire libera-\r"
    "mente e senza alcun compenso.............\r"
    "......GRATIS.........\r"
    "     Il programma va bene ed \xE8 stato\r"
    "provato a lungo su pi\xF9  PC, comun-\r"
    "que l'autore  NON  RISPONDE   DI\r"
    "EVENTUALI DANNI O DISSERVIZI,\r"
    "supposti o  reali, derivanti dall'uso di\r"
    "questo programma.\r"
    "     Se vi \xE8 piaciuto fatemelo sapere,\r"
    "grazie.\r"
    "E-MAIL:\r"
    "orologiaio@example.org";

}  // namespace

void TForm1::Button1Click(TObject*) {
  // SND_ASYNC returns at once, so the box opens without waiting for the sound to end.
  sndPlaySoundA("c:\\windows\\media\\dign.wav", SND_ASYNC);
  MessageBoxA(Handle(), kAboutText, "Velmora - Orologiaio", MB_OK);
}
