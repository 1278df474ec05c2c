#pragma once

class QWindow;

namespace velmora::platform {

// Asks the window manager for a fixed frame: the window can be moved, minimised, maximised
// and closed, but its frame cannot be dragged to another size. Sizes the program sets itself
// still go through. On X11 this is the Motif WM hints property, which Qt writes too and always
// with the resize function, so the window keeps a watcher that writes ours again whenever Qt
// has. A manager that then offers no maximising either (openbox) is given the resize function
// back, and the window holds its size itself (UnaskedResizeUndo.h). Other platforms offer no
// such hint, and there the call does nothing.
//
// For a widget, pass its windowHandle() once it has one (after QWidget::create() or winId());
// the hints stay with that QWindow, through every native window Qt makes for it.
void ApplyFixedFrameHints(QWindow* window);

// The same for a box owned by another window (a message box): it may be moved and closed,
// not resized, minimised or maximised, and has no task-bar button of its own (on X11 it asks
// to be left off task bars and pagers; call this before the box is first shown).
void ApplyOwnedBoxHints(QWindow* window);

}  // namespace velmora::platform
