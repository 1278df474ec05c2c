/*
 * Loads the sound library at run time and plays files and alerts through one context. Both public
 * calls go through Play, which first has Ready load the library and open the context, then
 * replaces the sound being played. The members are changed without a lock, so calls on one object
 * must not overlap.
 */
#include "CanberraOutput.h"

#include <canberra.h>
#include <dlfcn.h>

#include <cstdint>
#include <utility>

#include "QuietAlsa.h"

namespace velmora::platform {

// The library's entry points, typed from its header.
struct CanberraOutput::Library {
  decltype(&ca_context_create) contextCreate = nullptr;
  decltype(&ca_context_destroy) contextDestroy = nullptr;
  decltype(&ca_context_set_driver) setDriver = nullptr;
  decltype(&ca_context_change_device) changeDevice = nullptr;
  decltype(&ca_context_open) open = nullptr;
  decltype(&ca_context_cancel) cancel = nullptr;
  decltype(&ca_context_play_full) play = nullptr;
  decltype(&ca_proplist_create) proplistCreate = nullptr;
  decltype(&ca_proplist_destroy) proplistDestroy = nullptr;
  decltype(&ca_proplist_sets) proplistSets = nullptr;
};

namespace {

// One id for every sound, so that each new one can stop the one before.
constexpr std::uint32_t kSoundId = 1;
constexpr const char* kAlertEvent = "bell-window-system";

// The symbol is cast to whatever type the passed pointer has, so a name paired with the wrong
// member would still compile.
template <typename Function>
bool Resolve(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

// The handle is never closed: the library's playing threads may outlive any context.
std::unique_ptr<CanberraOutput::Library> LoadLibrary(const std::string& file) {
  // RTLD_NOW makes unresolved symbols fail here rather than at a later call; RTLD_LOCAL keeps the
  // library's names out of other objects' symbol lookups.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  auto library = std::make_unique<CanberraOutput::Library>();
  const bool resolved = Resolve(handle, "ca_context_create", library->contextCreate) &&
                        Resolve(handle, "ca_context_destroy", library->contextDestroy) &&
                        Resolve(handle, "ca_context_set_driver", library->setDriver) &&
                        Resolve(handle, "ca_context_change_device", library->changeDevice) &&
                        Resolve(handle, "ca_context_open", library->open) &&
                        Resolve(handle, "ca_context_cancel", library->cancel) &&
                        Resolve(handle, "ca_context_play_full", library->play) &&
                        Resolve(handle, "ca_proplist_create", library->proplistCreate) &&
                        Resolve(handle, "ca_proplist_destroy", library->proplistDestroy) &&
                        Resolve(handle, "ca_proplist_sets", library->proplistSets);
  // One missing entry point rejects the whole library, so a Library that is returned has every
  // pointer set. The handle can be closed here because nothing in the library has been called yet.
  if (!resolved) {
    dlclose(handle);
    return nullptr;
  }
  return library;
}

}  // namespace

CanberraOutput::CanberraOutput(std::string library, std::string alsaDevice)
    : libraryFile_(std::move(library)), alsaDevice_(std::move(alsaDevice)) {}

// The context is left open: destroying it unloads the library's ALSA driver while the thread
// that played the last sound may still be returning into the driver's code.
CanberraOutput::~CanberraOutput() = default;

bool CanberraOutput::PlayFile(const std::string& hostPath) {
  return Play(CA_PROP_MEDIA_FILENAME, hostPath.c_str());
}

bool CanberraOutput::PlayAlert() { return Play(CA_PROP_EVENT_ID, kAlertEvent); }

bool CanberraOutput::Ready() {
  if (!loadTried_) {
    // Set before the attempt, so a library that fails to load is not looked for again at each
    // sound.
    loadTried_ = true;
    library_ = LoadLibrary(libraryFile_);
    // Done before a context is opened, since opening a device can already make ALSA report errors.
    if (library_) QuietAlsa();
  }
  if (!library_) return false;
  if (context_ != nullptr) return true;

  ca_context* context = nullptr;
  if (library_->contextCreate(&context) != CA_SUCCESS) return false;
  // An empty alsaDevice_ skips both calls and leaves the choice of output to the library.
  // Otherwise the driver is set first, as the device name only has meaning to ALSA.
  const bool deviceChosen =
      alsaDevice_.empty() || (library_->setDriver(context, "alsa") == CA_SUCCESS &&
                              library_->changeDevice(context, alsaDevice_.c_str()) == CA_SUCCESS);
  if (!deviceChosen || library_->open(context) != CA_SUCCESS) {
    // context_ is still null here, so the failed context is destroyed and the next sound tries
    // with a new one.
    library_->contextDestroy(context);
    return false;
  }
  context_ = context;
  return true;
}

bool CanberraOutput::Play(const char* property, const char* value) {
  if (!Ready()) return false;
  ca_proplist* properties = nullptr;
  if (library_->proplistCreate(&properties) != CA_SUCCESS) return false;
  bool taken = library_->proplistSets(properties, property, value) == CA_SUCCESS;
  if (taken) {
    // Cancelled only once the property is set, so a failure before this point leaves the earlier
    // sound playing.
    library_->cancel(context_, kSoundId);
    taken = library_->play(context_, kSoundId, properties, nullptr, nullptr) == CA_SUCCESS;
  }
  // Reached whether or not the sound was taken, so the list is freed on each path after its
  // creation.
  library_->proplistDestroy(properties);
  return taken;
}

}  // namespace velmora::platform
