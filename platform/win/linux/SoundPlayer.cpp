/*
 * Passes requests from callers to one worker thread through a single slot. mutex_ guards the slot
 * and both flags, while changed_ wakes the worker for a request or shutdown and wakes waiters once
 * a request is served.
 */
#include "SoundPlayer.h"

#include <system_error>
#include <utility>

#include "PcmWaveFile.h"

namespace velmora::platform {

SoundPlayer::SoundPlayer(WineEnvironment environment, std::unique_ptr<SoundOutput> output)
    : environment_(std::move(environment)), output_(std::move(output)) {}

SoundPlayer::~SoundPlayer() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // No worker exists if nothing was ever requested. A request still waiting is dropped, as Work
  // tests stopping_ first, but one being served is finished before the join returns.
  if (worker_.joinable()) worker_.join();
}

bool SoundPlayer::Request(SoundRequest request) {
  {
    const std::lock_guard lock(mutex_);
    if (!worker_.joinable()) {
      try {
        // The new thread blocks on mutex_ until this call releases it, and by then waiting_ is
        // filled.
        worker_ = std::thread(&SoundPlayer::Work, this);
      } catch (const std::system_error&) {
        return false;
      }
    }
    waiting_ = std::move(request);
  }
  changed_.notify_all();
  return true;
}

void SoundPlayer::WaitUntilServed() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_ && !serving_; });
}

void SoundPlayer::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || waiting_; });
    if (stopping_) return;
    const SoundRequest request = std::move(*waiting_);
    waiting_.reset();
    serving_ = true;
    // Released so that Request need not wait for file checks or audio calls; serving_ keeps
    // WaitUntilServed waiting although the slot is already empty.
    lock.unlock();
    Serve(request);
    lock.lock();
    serving_ = false;
    changed_.notify_all();
  }
}

void SoundPlayer::Serve(const SoundRequest& request) {
  const std::optional<std::string> hostPath = MapWindowsPath(request.windowsPath, environment_);
  // A path that cannot be mapped, a file of another format and a refused play all fall through to
  // the alert.
  if (hostPath && IsPcmWaveFile(*hostPath) && output_->PlayFile(*hostPath)) return;
  if (request.alertIfUnplayable) output_->PlayAlert();
}

}  // namespace velmora::platform
