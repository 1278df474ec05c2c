#pragma once

class QWidget;
class QString;

namespace velmora::platform {

// Names a top-level window for task bars, beside its title: the EWMH icon name, which Qt
// writes, and on X11 the ICCCM one as well (WM_ICON_NAME), which managers that read no EWMH
// name for it (fluxbox) show instead of the title; kept through every native window Qt
// makes for the widget.
void NameForTaskBar(QWidget& window, const QString& name);

}  // namespace velmora::platform
