#pragma once

#include <QColor>

#include "Graphics.h"

namespace velmora::platform {

// A component library colour as Qt takes it.
inline QColor ToQColor(TColor color) {
  return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

inline QRgb ToQRgb(TColor color) {
  return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

}  // namespace velmora::platform
