#pragma once

#include <memory>
#include <string>

#include "SoundOutput.h"

struct ca_context;

namespace velmora::platform {

// Plays through libcanberra, which plays on its own threads and knows the desktop's sound
// theme. The library is loaded at the first sound, not at start-up, and is not linked: where
// it is missing, or no sound device or server answers, nothing plays. The alert is the
// theme's window-system bell.
class CanberraOutput final : public SoundOutput {
 public:
  // library: the shared object to load. alsaDevice: an ALSA device to play on instead of the
  // desktop's usual output; empty for the usual output.
  explicit CanberraOutput(std::string library = "libcanberra.so.0", std::string alsaDevice = {});
  ~CanberraOutput() override;
  CanberraOutput(const CanberraOutput&) = delete;
  CanberraOutput& operator=(const CanberraOutput&) = delete;

  bool PlayFile(const std::string& hostPath) override;
  bool PlayAlert() override;

  struct Library;

 private:
  bool Ready();
  bool Play(const char* property, const char* value);

  const std::string libraryFile_;
  const std::string alsaDevice_;
  bool loadTried_ = false;
  std::unique_ptr<Library> library_;
  ca_context* context_ = nullptr;
};

}  // namespace velmora::platform
