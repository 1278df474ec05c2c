#pragma once

struct xcb_connection_t;

namespace velmora::platform {

// Before Qt starts: works out which displays Qt will try (-platform, QT_QPA_PLATFORM, or by
// default Wayland where the session names one, then X11) and whether one of them answers
// (an X server, with the screen the display name gives).
// Where none does, ends the process with status 1 and one line that names WAYLAND_DISPLAY
// and DISPLAY; Qt would abort with a core dump and advice to reinstall. Where a later one
// answers, QT_QPA_PLATFORM names it, so that Qt does not first fail aloud on the others.
//
// An X server that answered keeps the check's connection while the object lives: keep it
// until Qt has made its own. A server that resets when its last client leaves (Xvfb's and
// Xorg's default) would otherwise be resetting just as Qt connects, and refuse it.
class ReachableDisplay final {
 public:
  ReachableDisplay(int argc, char** argv);
  ~ReachableDisplay();
  ReachableDisplay(const ReachableDisplay&) = delete;
  ReachableDisplay& operator=(const ReachableDisplay&) = delete;

 private:
  xcb_connection_t* x11_ = nullptr;
};

}  // namespace velmora::platform
