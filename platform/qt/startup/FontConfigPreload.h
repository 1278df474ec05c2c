#pragma once

#include <future>

namespace velmora::platform {

// Fontconfig reads its configuration and font caches, some 6 ms, the first time a window
// draws text: the "?" button's first paint, once the window is shown. Read on a thread of
// their own while Qt starts, they are there by then. Nothing waits for the thread: should Qt
// ask before it is done, fontconfig reads them for Qt as well and keeps the first copy made.
// The thread reads the environment, and where a launcher left a startup-notification id Qt's
// platform plugins take it out while they start: glibc's unsetenv moves the entries under a
// reader that takes no lock, so there fontconfig is left to load at the first text, as it
// would without this.
class FontConfigPreload final {
 public:
  // Starts reading, unless a startup-notification id is in the environment. Meanwhile no
  // variable may come or go; a value replaced is safe, as glibc keeps the old string.
  FontConfigPreload();

 private:
  std::future<void> loaded_;
};

}  // namespace velmora::platform
