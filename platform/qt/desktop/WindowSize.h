#pragma once

class QWidget;

namespace velmora::platform {

// Gives a top-level window its size. On Wayland a window whose frame is fixed keeps that size
// by size limits equal to it: the protocol has no hint of its own for a fixed frame, and with
// the limits compositors offer no resizing and tiling ones float the window. On X11 the Motif
// hints (FixedFrameHints.h) do that job and leave maximising possible, which limits would
// take away, so there the window gets a plain resize, and a base size equal to the size asked
// for, from which a scaled window's size steps count.
void ResizeWindow(QWidget& window, int width, int height, bool fixedFrame);

}  // namespace velmora::platform
