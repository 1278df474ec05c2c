#pragma once

#include <memory>

#include "SoundPlayer.h"
#include "SystemSoundPlayer.h"

using velmora::platform::SoundOutput;

using velmora::platform::WineEnvironment;

using velmora::platform::InstallSoundPlayerForTesting;
using velmora::platform::SoundPlayer;

// Takes sndPlaySoundA's sounds while it lives and plays none: the about box opens without the
// audio library.
class SilentSound final {
 public:
  SilentSound() { InstallSoundPlayerForTesting(&player_); }
  ~SilentSound() { InstallSoundPlayerForTesting(nullptr); }
  SilentSound(const SilentSound&) = delete;
  SilentSound& operator=(const SilentSound&) = delete;

 private:
  class Output final : public SoundOutput {
   public:
    bool PlayFile(const std::string&) override { return true; }
    bool PlayAlert() override { return true; }
  };

  SoundPlayer player_{WineEnvironment{.winePrefix = "/nonexistent", .home = "/nonexistent"},
                      std::make_unique<Output>()};
};
