#include <dlfcn.h>
#include <gtest/gtest.h>

#include "CanberraOutput.h"

using velmora::platform::CanberraOutput;

namespace {

bool AudioLibraryLoaded() {
  void* handle = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);
  return handle != nullptr;
}

TEST(SoundLoading, TheAudioLibraryIsLoadedAtTheFirstSoundNotBefore) {
  // Linked with the whole platform, and after its output is made: still not loaded.
  EXPECT_FALSE(AudioLibraryLoaded());
  CanberraOutput output("libcanberra.so.0", "null");
  EXPECT_FALSE(AudioLibraryLoaded());
  output.PlayAlert();
  EXPECT_TRUE(AudioLibraryLoaded());
}

}  // namespace
