#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SoundPlayer.h"

using velmora::platform::SoundPlayer;

// Serves sndPlaySoundA while it lives: drive c: is a fresh Wine prefix's and the audio
// library is a recorder, so a test sees which file a sound was asked for, or the alert.
class RecordedSound final {
 public:
  static constexpr const char* kAlert = "alert";

  RecordedSound();
  ~RecordedSound();
  RecordedSound(const RecordedSound&) = delete;
  RecordedSound& operator=(const RecordedSound&) = delete;

  // Puts a playable "c:\windows\media\dign.wav" in place, its names in another case.
  void AddDign();
  // The file the library gets for it.
  std::string DignHostPath() const;
  // What the library has been asked to play, once every request taken so far is served:
  // host paths, and kAlert for the alert sound.
  std::vector<std::string> Sounds();

 private:
  struct Log;
  class Output;

  QTemporaryDir directory_;
  const std::filesystem::path prefix_{directory_.path().toStdString() + "/prefix"};
  std::shared_ptr<Log> log_;
  std::unique_ptr<SoundPlayer> player_;
};
