#pragma once

class QWidget;
class QSize;

namespace velmora::platform {

// Centres a top-level window's outer frame on its screen when it is first shown. The frame's
// top-left is placed at once, for a frame of the given outer size (the window manager keeps
// that corner where it is asked, whatever frame it draws). Where the manager reports the
// frame it really drew (_NET_FRAME_EXTENTS on X11), the window is placed once more when it is
// first exposed, so that the real frame is centred, unless the two agree already; with no
// frame at all (no window manager), the window itself.
void CentreOnScreen(QWidget& window, const QSize& outerSize);

}  // namespace velmora::platform
