/*
 * Builds a temporary Wine prefix and installs a sound player whose output logs requests instead of
 * playing them. The log is shared with the output that the player owns, and its mutex is taken for
 * writing and reading alike.
 */
#include "RecordedSound.h"

#include <mutex>

#include "SystemSoundPlayer.h"
#include "tests/platform/win/WaveBytes.h"

using velmora::platform::SoundOutput;

using velmora::platform::InstallSoundPlayerForTesting;
using velmora::platform::SoundPlayer;
using velmora::platform::WineEnvironment;

namespace fs = std::filesystem;

struct RecordedSound::Log {
  std::mutex mutex;
  std::vector<std::string> sounds;

  bool Add(const std::string& sound) {
    const std::lock_guard lock(mutex);
    sounds.push_back(sound);
    return true;
  }
};

class RecordedSound::Output final : public SoundOutput {
 public:
  explicit Output(std::shared_ptr<Log> log) : log_(std::move(log)) {}
  bool PlayFile(const std::string& hostPath) override { return log_->Add(hostPath); }
  bool PlayAlert() override { return log_->Add(kAlert); }

 private:
  const std::shared_ptr<Log> log_;
};

RecordedSound::RecordedSound() : log_(std::make_shared<Log>()) {
  fs::create_directories(prefix_ / "drive_c/Windows/Media");
  fs::create_directories(prefix_ / "dosdevices");
  // The link's target is relative to dosdevices, so c: leads to this prefix's own drive_c.
  fs::create_directory_symlink("../drive_c", prefix_ / "dosdevices/c:");
  player_ = std::make_unique<SoundPlayer>(WineEnvironment{.winePrefix = prefix_, .home = ""},
                                          std::make_unique<Output>(log_));
  InstallSoundPlayerForTesting(player_.get());
}

// The body runs before the members are destroyed, so the player is uninstalled while it still
// exists.
RecordedSound::~RecordedSound() { InstallSoundPlayerForTesting(nullptr); }

void RecordedSound::AddDign() {
  WriteFile(prefix_ / "drive_c/Windows/Media/Dign.WAV", SilentPcmWave());
}

std::string RecordedSound::DignHostPath() const {
  return prefix_ / "dosdevices/c:/Windows/Media/Dign.WAV";
}

std::vector<std::string> RecordedSound::Sounds() {
  // Wait before locking: serving a request takes the same mutex, so waiting with it held could
  // hang.
  player_->WaitUntilServed();
  const std::lock_guard lock(log_->mutex);
  return log_->sounds;
}
