#pragma once

namespace velmora::platform {

// Re-reads the time separator whenever the desktop or the system announces a change of the
// regional format settings; the weekday and month names stay as they were read at start-up.
// Call once, after the application object exists. Without a reachable message bus it does
// nothing.
void WatchSettingChanges();

}  // namespace velmora::platform
