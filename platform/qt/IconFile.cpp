/*
 * Reads an icon in the format named by its path's suffix, and hands the path to QIcon when that
 * gives no image.
 */
#include "IconFile.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace velmora::platform {

QIcon IconFromFile(const QString& path) {
  QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
  reader.setAutoDetectImageFormat(false);
  const QImage image = reader.read();
  return image.isNull() ? QIcon(path) : QIcon(QPixmap::fromImage(image));
}

}  // namespace velmora::platform
