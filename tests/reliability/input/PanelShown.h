#pragma once

#include <QImage>
#include <QString>
#include <algorithm>

#include "ControlWidgets.h"
#include "ExtCtrls.h"
#include "TestAccess.h"

using velmora::platform::PanelWidget;
using velmora::platform::WidgetOf;

// What a panel puts on the screen: the text its widget paints, how many pixels inside its
// bevels differ from the face, which only the text draws on, and how wide a span they cover.
struct PanelShown {
  QString text;
  int inkPixels = 0;
  int inkWidth = 0;
};

inline PanelShown ShownBy(const TPanel& panel) {
  const auto* widget = static_cast<const PanelWidget*>(WidgetOf(panel));
  const QImage image = WidgetOf(panel)->grab().toImage();
  const int inset = 2 * panel.BevelWidth;
  const QRgb face = image.pixel(inset, inset);
  PanelShown shown{.text = widget->Text()};
  int left = image.width();
  int right = -1;
  for (int y = inset; y < image.height() - inset; ++y) {
    for (int x = inset; x < image.width() - inset; ++x) {
      if (image.pixel(x, y) == face) continue;
      ++shown.inkPixels;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  shown.inkWidth = std::max(0, right - left + 1);
  return shown;
}
