/*
 * Passes the sound request to winmm through a Windows-free header.
 */
#include "WinApiSound.h"
#include "Winmm.h"

BOOL sndPlaySoundA(LPCSTR lpszSound, UINT fuSound) {
  return velmora::platform::WinmmPlaySound(lpszSound, fuSound) ? TRUE : FALSE;
}
