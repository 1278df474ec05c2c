#pragma once

#include <QIcon>
#include <QString>

namespace velmora::platform {

// An icon read in the format its name gives: guessing the format loads every image plugin
// to ask it, which costs start-up time and memory. An XPM file goes straight to Qt's own
// XPM reader, as even a reader told the format lists the plugins first. Other files are
// still guessed at. Other sizes of the same icon may stand in a folder named after the
// file, so that the desktop picks the size it shows: NAME.xpm with NAME/16.png, NAME/48.png
// and so on.
QIcon IconFromFile(const QString& path);
// The file's own picture only, without the other sizes beside it.
QIcon IconFromFileAlone(const QString& path);

}  // namespace velmora::platform
