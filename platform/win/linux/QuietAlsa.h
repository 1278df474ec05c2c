#pragma once

namespace velmora::platform {

// ALSA prints each failure of its own on the process's standard error: with no sound card
// or server a single sound left eight such lines. Gives it a handler that drops them, once
// the library is in the process anyway or can be loaded; the failures still reach the
// caller as results.
void QuietAlsa();

}  // namespace velmora::platform
