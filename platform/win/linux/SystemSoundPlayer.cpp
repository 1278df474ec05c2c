#include "SystemSoundPlayer.h"

#include <atomic>
#include <memory>

#include "CanberraOutput.h"

namespace velmora::platform {

namespace {

std::atomic<SoundPlayer*> installedForTesting{nullptr};

}  // namespace

SoundPlayer& SystemSoundPlayer() {
  if (SoundPlayer* installed = installedForTesting.load()) return *installed;
  // Never destroyed: at exit its worker may still be inside the audio library, and waiting for
  // it there would hold the exit up.
  static SoundPlayer& process =
      *new SoundPlayer(WineEnvironmentOfProcess(), std::make_unique<CanberraOutput>());
  return process;
}

void InstallSoundPlayerForTesting(SoundPlayer* player) { installedForTesting.store(player); }

}  // namespace velmora::platform
