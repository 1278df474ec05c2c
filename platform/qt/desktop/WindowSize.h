#pragma once

class QWidget;

namespace velmora::platform {

// Gives a top-level window its size. On Wayland a window whose frame is fixed keeps that size
// by size limits equal to it: the protocol has no hint of its own for a fixed frame, and with
// the limits compositors offer no resizing and tiling ones float the window. On X11 a maximum
// would take maximising away under most managers, so there the size is the least the window
// may have, the Motif hints (FixedFrameHints.h) forbid resizing where the manager reads them,
// and the window undoes a resize it did not ask for (UnaskedResizeUndo.h). There the window
// also gets a base size equal to the size asked for, from which a scaled window's size steps
// count. A size the window has already is taken as the manager's (a maximised window's) and
// changes none of these.
void ResizeWindow(QWidget& window, int width, int height, bool fixedFrame);

}  // namespace velmora::platform
