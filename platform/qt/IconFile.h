#pragma once

#include <QIcon>
#include <QString>

namespace velmora::platform {

// An icon read in the format its name gives: guessing the format loads every image plugin
// to ask it, which costs start-up time and memory. Other files are still guessed at.
QIcon IconFromFile(const QString& path);

}  // namespace velmora::platform
