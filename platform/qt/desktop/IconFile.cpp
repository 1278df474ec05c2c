#include "IconFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <vector>

namespace {

// An XPM file's strings, in order, outside its comments; none when a string holds an escape,
// which Qt's own reader would have to read.
std::vector<QByteArray> XpmStrings(const QByteArray& text) {
  std::vector<QByteArray> strings;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) == '/' && i + 1 < text.size() && text.at(i + 1) == '*') {
      const qsizetype end = text.indexOf("*/", i + 2);
      if (end < 0) return {};
      i = end + 1;
    } else if (text.at(i) == '"') {
      const qsizetype end = text.indexOf('"', i + 1);
      if (end < 0) return {};
      const QByteArray string = text.mid(i + 1, end - i - 1);
      if (string.contains('\\')) return {};
      strings.push_back(string);
      i = end;
    }
  }
  return strings;
}

// Qt's built-in XPM reader, given the strings: asked for a file, even one of a named format,
// Qt first lists every image plugin, which costs start-up time.
QImage XpmImage(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const std::vector<QByteArray> strings = XpmStrings(file.readAll());
  if (strings.empty()) return {};
  std::vector<const char*> lines;
  for (const QByteArray& s : strings) lines.push_back(s.constData());
  return QImage(lines.data());
}

}  // namespace

namespace {

QImage ReadInItsNamedFormat(const QString& path) {
  const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
  QImage image = format == "xpm" ? XpmImage(path) : QImage();
  if (image.isNull()) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    image = reader.read();
  }
  return image;
}

}  // namespace

namespace velmora::platform {

QIcon IconFromFile(const QString& path, int largest) {
  const QImage image = ReadInItsNamedFormat(path);
  if (image.isNull()) return QIcon(path);
  QIcon icon(QPixmap::fromImage(image));
  const QFileInfo file(path);
  const QDir otherSizes(file.path() + QLatin1Char('/') + file.completeBaseName());
  for (const QFileInfo& size : otherSizes.entryInfoList(QDir::Files, QDir::Name)) {
    bool named = false;
    if (const int side = size.completeBaseName().toInt(&named); named && side > largest) continue;
    const QImage sized = ReadInItsNamedFormat(size.filePath());
    if (!sized.isNull()) icon.addPixmap(QPixmap::fromImage(sized));
  }
  return icon;
}

}  // namespace velmora::platform
