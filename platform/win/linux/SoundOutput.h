#pragma once

#include <string>

namespace velmora::platform {

// Where the sound player's sounds go: the audio library, or a test's recorder.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // Each says whether the sound was taken to be played; neither waits for it to end, and each
  // stops the sound still playing.
  virtual bool PlayFile(const std::string& hostPath) = 0;
  virtual bool PlayAlert() = 0;
};

}  // namespace velmora::platform
