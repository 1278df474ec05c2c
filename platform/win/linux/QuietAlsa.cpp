#include "QuietAlsa.h"

#include <dlfcn.h>

namespace velmora::platform {

namespace {

// The handler's type as ALSA declares it (snd_lib_error_handler_t).
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                              const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void DropError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsa() {
  // The same object that a sound library's ALSA driver loads later: the handler is set
  // for it too. The handle is never closed, so that the handler stays in place.
  void* handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return;
  const auto set = reinterpret_cast<SetErrorHandler>(dlsym(handle, "snd_lib_error_set_handler"));
  if (set != nullptr) set(DropError);
}

}  // namespace velmora::platform
