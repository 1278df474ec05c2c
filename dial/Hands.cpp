#include "SystemMath.h"
#include "shell/UVelmora.h"

void TForm1::DrawHand(int cx, int cy, int length, int tail, Real48 angle) {
  // Measured from twelve o'clock, clockwise; the canvas's angle zero is at three.
  angle = angle + kThreeHalvesPi;
  Canvas->MoveTo(cx - Round(Cos(angle) * tail), cy - Round(Sin(angle) * tail));
  Canvas->LineTo(cx + Round(Cos(angle) * length), cy + Round(Sin(angle) * length));
}

void TForm1::UpdateSecondHand() {
  // The not-xor pen left by the last paint: retracing the shown hand removes it.
  DrawHand(CenterX, CenterY, Radius, Radius * 30 / 100, (OldSec * kTwoPi) * kOneSixtieth);
  DrawHand(CenterX, CenterY, Radius, Radius * 30 / 100, (Sec * kTwoPi) * kOneSixtieth);
}
