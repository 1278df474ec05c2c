#pragma once

#include <QIcon>
#include <QString>

// An icon read in the format its name gives: guessing the format loads every image plugin
// to ask it, which costs start-up time and memory. An XPM file goes straight to Qt's own
// XPM reader, as even a reader told the format lists the plugins first. Other files are
// still guessed at.
QIcon IconFromFile(const QString& path);
