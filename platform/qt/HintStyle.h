#pragma once

#include "Graphics.h"

// The application's hints are Qt's tool tips; these set how and when they show.
TColor DefaultHintColor();
void ApplyHintColor(TColor color);
void ApplyHintPause(int milliseconds);
void ApplyHintsEnabled(bool enabled);
