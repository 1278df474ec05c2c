#include "Winmm.h"

#include <windows.h>
// After <windows.h>, whose types it uses.
#include <mmsystem.h>

namespace velmora::platform {

bool WinmmPlaySound(const char* name, unsigned flags) { return ::sndPlaySoundA(name, flags); }

}  // namespace velmora::platform
