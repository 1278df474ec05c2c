#pragma once

namespace velmora::platform {

// winmm's own sndPlaySoundA, reached from units that do not see <windows.h>.
bool WinmmPlaySound(const char* name, unsigned flags);

}  // namespace velmora::platform
