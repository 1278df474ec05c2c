#pragma once

class QWindow;

namespace velmora::platform {

// Gives a top-level window, about to be shown, the EWMH user time (_NET_WM_USER_TIME): the
// server's time when it is shown, which managers weigh against other windows' when they
// decide whether it takes the focus. Qt writes one only after a user's input (and then on a
// window of its own, named by _NET_WM_USER_TIME_WINDOW, as EWMH allows). The time is that of
// the first property change the window hears of after this call, as Qt's own writes for the
// show make one at once. Where there is no X11 connection the call does nothing.
void StampUserTime(QWindow* window);

}  // namespace velmora::platform
