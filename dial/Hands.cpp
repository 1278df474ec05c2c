#include <cmath>

#include "Angles.h"
#include "shell/UVelmora.h"

void TForm1::DrawHand(int cx, int cy, int length, int tail, Real48 angle) {
  // Measured from twelve o'clock, clockwise; the canvas's angle zero is at three.
  angle = angle + kThreeHalvesPi;
  const long double c = std::cos(static_cast<long double>(angle));
  const long double s = std::sin(static_cast<long double>(angle));
  Canvas->MoveTo(cx - static_cast<int>(std::lrint(c * tail)),
                 cy - static_cast<int>(std::lrint(s * tail)));
  Canvas->LineTo(cx + static_cast<int>(std::lrint(c * length)),
                 cy + static_cast<int>(std::lrint(s * length)));
}

void TForm1::UpdateSecondHand() {
  // The not-xor pen left by the last paint: retracing the shown hand removes it.
  DrawHand(CenterX, CenterY, Radius, Radius * 30 / 100, (OldSec * kTwoPi) * kOneSixtieth);
  DrawHand(CenterX, CenterY, Radius, Radius * 30 / 100, (Sec * kTwoPi) * kOneSixtieth);
}
