#pragma once

#include <QIcon>
#include <QString>
#include <limits>

namespace velmora::platform {

// An icon read in the format its name gives: guessing the format loads every image plugin
// to ask it, which costs start-up time and memory. An XPM file goes straight to Qt's own
// XPM reader, as even a reader told the format lists the plugins first. Other files are
// still guessed at. Other sizes of the same icon may stand in a folder named after the
// file, so that the desktop picks the size it shows: NAME.xpm with NAME/16.png, NAME/48.png
// and so on. Those larger than `largest` pixels are left out.
QIcon IconFromFile(const QString& path, int largest = std::numeric_limits<int>::max());

}  // namespace velmora::platform
