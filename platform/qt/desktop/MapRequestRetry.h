#pragma once

namespace velmora::platform {

// A window manager that is itself starting can take a window's map request and never act
// on it (openbox 3.6.1 moves it into its own queue, then waits for the next X event with it
// in hand), and the window is never shown. From this call on, a top-level window still
// unmapped a second after it was shown, that no manager has taken on (it carries no
// WM_STATE), has its map request sent again, once a second and a bounded number of times.
// A window that has appeared costs one look at its exposure and nothing on the wire. Where
// there is no X11 connection (Wayland, offscreen) the call does nothing.
void RetryUnansweredMapRequests();

}  // namespace velmora::platform
