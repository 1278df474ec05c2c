#include "Angles.h"
#include "PolarOffset.h"
#include "shell/UVelmora.h"

void TForm1::DrawHand(int cx, int cy, int length, int tail, Real48 angle) {
  // Measured from twelve o'clock, clockwise; the canvas's angle zero is at three.
  angle = angle + kThreeHalvesPi;
  const PolarOffset back = PolarOffsetOf(angle, tail);
  const PolarOffset tip = PolarOffsetOf(angle, length);
  Canvas->MoveTo(cx - back.dx, cy - back.dy);
  Canvas->LineTo(cx + tip.dx, cy + tip.dy);
}

void TForm1::UpdateSecondHand() {
  // The not-xor pen left by the last paint: retracing the shown hand removes it.
  DrawHand(CenterX, CenterY, Radius, Radius * 30 / 100, (OldSec * kTwoPi) * kOneSixtieth);
  DrawHand(CenterX, CenterY, Radius, Radius * 30 / 100, (Sec * kTwoPi) * kOneSixtieth);
}
