/*
 * Turns a sndPlaySoundA call into a request for the system sound player, with the path decoded and
 * the flags reduced to whether an alert may stand in.
 */
#include "WinApiSound.h"

#include "CodePage1252.h"
#include "SystemSoundPlayer.h"

using velmora::platform::DecodeCodePage1252;

using velmora::platform::SoundRequest;
using velmora::platform::SystemSoundPlayer;

BOOL sndPlaySoundA(LPCSTR lpszSound, UINT fuSound) {
  if (lpszSound == nullptr || (fuSound & SND_ASYNC) == 0) return FALSE;
  SoundRequest request{.windowsPath = DecodeCodePage1252(lpszSound),
                       .alertIfUnplayable = (fuSound & SND_NODEFAULT) == 0};
  // TRUE means only that the request was handed over; a file found unplayable later is not
  // reported here.
  return SystemSoundPlayer().Request(std::move(request)) ? TRUE : FALSE;
}
