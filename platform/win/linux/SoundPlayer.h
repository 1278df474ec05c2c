#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "SoundOutput.h"
#include "WinePath.h"

namespace velmora::platform {

struct SoundRequest {
  std::string windowsPath;  // UTF-8
  bool alertIfUnplayable = true;
};

// Serves sound requests on one worker thread, made at the first request, so that no file check
// and no audio-library call runs on the thread that asks.
class SoundPlayer final {
 public:
  SoundPlayer(WineEnvironment environment, std::unique_ptr<SoundOutput> output);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Hands the request to the worker without waiting for it. A request still waiting is dropped
  // for the newer one, since the newer sound would stop it at once. False only when the worker
  // thread could not be started.
  bool Request(SoundRequest request);

  // Waits until the worker has served every request taken so far.
  void WaitUntilServed();

 private:
  void Work();
  void Serve(const SoundRequest& request);

  const WineEnvironment environment_;
  const std::unique_ptr<SoundOutput> output_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<SoundRequest> waiting_;
  bool serving_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace velmora::platform
