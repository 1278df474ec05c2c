#pragma once

#include "Real48.h"

// round(cos a × length) and round(sin a × length), for an angle as the dial stores it.
struct PolarOffset {
  int dx = 0;
  int dy = 0;
};

PolarOffset PolarOffsetOf(Real48 angle, int length);
