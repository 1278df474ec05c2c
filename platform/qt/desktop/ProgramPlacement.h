#pragma once

class QWindow;

namespace velmora::platform {

// Tells the window manager that the program, not the user, chose the window's place and
// size: the ICCCM size hints carry PPosition and PSize where Qt writes USPosition and USSize
// (it marks any place and size a program sets as the user's). Qt writes the hints anew on
// many changes; each time, they are written again as the program's. Where there is no X11
// connection the call does nothing.
void MarkPlacedByProgram(QWindow* window);

}  // namespace velmora::platform
