#pragma once

class QWidget;
class QSize;

namespace velmora::platform {

// Centres a top-level window's outer frame on its screen when it is first shown. The frame's
// top-left is placed at once, for a frame of the given outer size (the window manager keeps
// that corner where it is asked, whatever frame it draws). Once the window is exposed and the
// manager has reported the frame it really drew (_NET_FRAME_EXTENTS on X11, which some
// managers set only after the first expose), the window is placed once more, so that the real
// frame is centred, unless the two agree already; with no frame at all (no window manager),
// the window itself.
void CentreOnScreen(QWidget& window, const QSize& outerSize);

}  // namespace velmora::platform
