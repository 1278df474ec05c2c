#pragma once

class QWidget;
class QSize;

namespace velmora::platform {

// Holds an X11 top-level window whose frame is fixed at the size the program last gave it.
// Managers that read no Motif hint for it (metacity, marco, mutter, KWin) let a user drag or
// keyboard-resize such a window, and those that do still resize it from the keyboard; size
// limits equal to the size would stop them, but these managers then offer no maximise. So the
// window answers a size it did not ask for, given outside a maximised or full-screen state,
// by asking for its own size again: once the user has let go (the answer follows the last of a
// run of resizes), and again, a bounded number of times, while the manager has not complied.
// Where there is no X11 connection the call does nothing.
void UndoUnaskedResizes(QWidget& window, const QSize& size);

}  // namespace velmora::platform
