#include "IconFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace {

QImage ReadInItsNamedFormat(const QString& path) {
  QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace

QIcon IconFromFile(const QString& path) {
  const QImage image = ReadInItsNamedFormat(path);
  if (image.isNull()) return QIcon(path);
  QIcon icon(QPixmap::fromImage(image));
  const QFileInfo file(path);
  const QDir otherSizes(file.path() + QLatin1Char('/') + file.completeBaseName());
  for (const QFileInfo& size : otherSizes.entryInfoList(QDir::Files, QDir::Name)) {
    const QImage sized = ReadInItsNamedFormat(size.filePath());
    if (!sized.isNull()) icon.addPixmap(QPixmap::fromImage(sized));
  }
  return icon;
}
