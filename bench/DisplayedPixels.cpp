#include "DisplayedPixels.h"

#include <QPaintEvent>
#include <QWidget>

DisplayedPixels::DisplayedPixels(QWidget& host) : hostWidget_(host) {
  host.installEventFilter(this);
  for (QWidget* child : host.findChildren<QWidget*>()) child->installEventFilter(this);
}

bool DisplayedPixels::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    std::int64_t area = 0;
    // A region's rectangles never overlap, so their areas add up to the region's.
    for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
      area += std::int64_t{rect.width()} * rect.height();
    (watched == &hostWidget_ ? host_ : controls_) += area;
  }
  return false;
}
