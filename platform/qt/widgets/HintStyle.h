#pragma once

#include "Graphics.h"

namespace velmora::platform {

// The application's hints are Qt's tool tips; these set how and when they show.
void ApplyHintColor(TColor color);
void ApplyHintPause(int milliseconds);
void ApplyHintsEnabled(bool enabled);

}  // namespace velmora::platform
