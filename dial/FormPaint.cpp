/*
 * Paints the dial from the form's current size and time: frame, twelve dots, minute and hour
 * hands, then the second hand. UpdateSecondHand reuses the centre and radius stored here between
 * paints.
 */
#include "SystemMath.h"
#include "shell/UVelmora.h"

void TForm1::FormPaint(TObject*) {
  Canvas->Pen->Width = 10;
  // Four separate strokes: with the not-xor pen the corners, drawn twice, show the ground.
  Canvas->MoveTo(FrameLeft, FrameTop);
  Canvas->LineTo(FrameRight, FrameTop);
  Canvas->LineTo(FrameRight, FrameBottom);
  Canvas->LineTo(FrameLeft, FrameBottom);
  Canvas->LineTo(FrameLeft, FrameTop);

  CenterX = ClientWidth / 2;
  CenterY = ClientHeight / 2;
  if (CenterY < CenterX)
    Radius = CenterY - 10;
  else
    Radius = CenterX - 10;

  Canvas->Pen->Color = clWhite;
  Canvas->Pen->Mode = pmCopy;
  Canvas->Brush->Color = clWhite;
  // Half a dot's box, growing with the dial: Radius 175 gives 4.
  const int t = Radius / 50 + 1;
  for (int i = 0; i <= 11; ++i) {
    const Real48 angle = (i * kTwoPi) * kOneTwelfth;
    const int dx = Round(Cos(angle) * Radius);
    const int dy = Round(Sin(angle) * Radius);
    Canvas->Ellipse(CenterX - dx - t, CenterY - dy - t, CenterX - dx + t, CenterY - dy + t);
  }

  Canvas->Pen->Width = 4;
  Canvas->Pen->Color = clBlue;
  DrawHand(CenterX, CenterY, Radius * 90 / 100, 0, (Min * kTwoPi) * kOneSixtieth);
  // Minutes move the hour hand too: 3:30 is 3.5 twelfths of a turn, 105 degrees.
  DrawHand(CenterX, CenterY, Radius * 70 / 100, 0,
           ((Hour + Min * kOneSixtieth) * kTwoPi) * kOneTwelfth);

  // Stays last: UpdateSecondHand sets no pen and erases by retracing with this one.
  Canvas->Pen->Width = 2;
  Canvas->Pen->Mode = pmNotXor;
  DrawHand(CenterX, CenterY, Radius, Radius * 30 / 100, (Sec * kTwoPi) * kOneSixtieth);
}
