#pragma once

#include "WinApiTypes.h"

// Flags of sndPlaySoundA.
constexpr UINT SND_SYNC = 0x0000;
constexpr UINT SND_ASYNC = 0x0001;
constexpr UINT SND_NODEFAULT = 0x0002;

// Starts playing the WAV file that a Windows path (code page 1252) names and returns at once;
// where the file cannot be played, the desktop's alert sound plays instead unless SND_NODEFAULT
// is given. A new sound stops the one still playing.
// TRUE: the sound was taken to be played. FALSE: nothing was taken: no name, no SND_ASYNC (a
// caller is never made to wait for a sound), or no thread could be started to play it.
// On Windows this is winmm's own call, which waits for a sound asked for without SND_ASYNC
// and reads the path in the system's ANSI code page.
BOOL sndPlaySoundA(LPCSTR lpszSound, UINT fuSound);
