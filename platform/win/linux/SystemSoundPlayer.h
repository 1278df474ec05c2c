#pragma once

#include "SoundPlayer.h"

namespace velmora::platform {

// The player sndPlaySoundA hands its sounds to: the process's own, which plays through the
// audio library and finds drives through the process's environment, made at the first call.
SoundPlayer& SystemSoundPlayer();

// Makes SystemSoundPlayer() return the given player until called again; nullptr gives the
// process's own back. The caller keeps the player alive meanwhile.
void InstallSoundPlayerForTesting(SoundPlayer* player);

}  // namespace velmora::platform
