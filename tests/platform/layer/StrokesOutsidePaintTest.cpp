/*
 * Checks that strokes made on a form's canvas between paints leave no trace after the next paint.
 * Two forms draw the same picture from the shared step and hand, but only one of them also takes
 * the strokes of the cases. After each case that form is painted and the two are compared pixel by
 * pixel. The cases run in order on the same forms, so each starts from what the one before left.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FormFixture.h"

namespace {

// Strokes drawn outside a paint, then a paint: whatever came between, the paint leaves the
// pixels that a fresh form gives for the same figures.
class StrokesOutsidePaint : public FormFixture {
 protected:
  StrokesOutsidePaint() {
    for (TForm* f : {form, fresh}) {
      f->ClientWidth = 100;
      f->ClientHeight = 80;
      f->Color = clBlack;
      f->OnPaint = [this, f](TObject*) { DrawPicture(*f->Canvas); };
    }
    Paint();
  }

  // A closing border, a mark and a hand, as the clock draws them.
  void DrawPicture(TCanvas& canvas) const {
    // Width, colour and mode are set before each group, so a pen changed between paints does not
    // carry into the picture. The not-xor pen of the hand comes last, and the cases start with it.
    Pen(canvas, 10, clBlue, pmNotXor);
    canvas.MoveTo(10 + step, 10 + step);
    canvas.LineTo(90 - step, 10 + step);
    canvas.LineTo(90 - step, 70 - step);
    canvas.LineTo(10 + step, 70 - step);
    canvas.LineTo(10 + step, 10 + step);
    Pen(canvas, 10, clWhite, pmCopy);
    canvas.Brush->Color = clWhite;
    canvas.Ellipse(30, 30, 36, 36);
    Pen(canvas, 2, clBlue, pmNotXor);
    Hand(canvas, hand);
  }
  static void Pen(TCanvas& canvas, int width, TColor colour, TPenMode mode) {
    canvas.Pen->Width = width;
    canvas.Pen->Color = colour;
    canvas.Pen->Mode = mode;
  }
  // A not-xor line drawn twice gives back the pixels beneath it, so with that pen a second call at
  // the same tip takes the hand away. The index must be 0 to 3.
  static void Hand(TCanvas& canvas, int at) {
    static constexpr TPoint kTips[] = {{50, 5}, {85, 20}, {95, 60}, {20, 75}};
    canvas.MoveTo(50, 40);
    canvas.LineTo(kTips[at].x, kTips[at].y);
  }
  // Outside a paint, with the pen as the last paint left it unless set.
  void Line(int x0, int y0, int x1, int y1) {
    form->Canvas->MoveTo(x0, y0);
    form->Canvas->LineTo(x1, y1);
  }

  int DifferingPixels() {
    fresh->Invalidate();
    loop.ServeDue();
    const QImage& a = HostOf(*form).Pixels();
    const QImage& b = HostOf(*fresh).Pixels();
    int differing = 0;
    // The bounds come from the first image alone, so both forms need the same size, as the
    // constructor gives them.
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
  }

  TForm* const fresh = new TForm(app);
  int step = 0;
  int hand = 0;
};

TEST_F(StrokesOutsidePaint, ThePaintAfterThemGivesWhatAFreshFormGives) {
  struct Case {
    const char* name;
    std::function<void()> between;
  };
  const Case cases[] = {
      {"the hand taken away and drawn anew, as a tick does",
       [&] {
         Hand(*form->Canvas, hand);
         hand = 1;
         Hand(*form->Canvas, hand);
       }},
      {"another not-xor line, then a hand elsewhere",
       [&] {
         Line(5, 75, 95, 5);
         hand = 2;
         Hand(*form->Canvas, hand);
       }},
      {"another not-xor line, then a copy line",
       [&] {
         Line(5, 40, 95, 40);
         form->Canvas->Pen->Mode = pmCopy;
         Line(5, 20, 95, 60);
       }},
      {"the hand again in another colour, then a hand elsewhere",
       [&] {
         form->Canvas->Pen->Color = clYellow;
         Hand(*form->Canvas, hand);
         form->Canvas->Pen->Color = clBlue;
         hand = 3;
         Hand(*form->Canvas, hand);
       }},
      {"the hand drawn again in copy mode",
       [&] {
         form->Canvas->Pen->Mode = pmCopy;
         Hand(*form->Canvas, hand);
       }},
      {"a copy line, then the hand taken away and drawn anew",
       [&] {
         Pen(*form->Canvas, 4, clWhite, pmCopy);
         Line(20, 20, 80, 60);
         Pen(*form->Canvas, 2, clBlue, pmNotXor);
         Hand(*form->Canvas, hand);
         hand = 0;
         Hand(*form->Canvas, hand);
       }},
      {"the hand taken away twice",
       [&] {
         // Off, on and off again: the canvas ends without the hand, while the paint must still
         // draw it.
         Hand(*form->Canvas, hand);
         Hand(*form->Canvas, hand);
         Hand(*form->Canvas, hand);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.between();
    // The border closes in by 5 a case. In the seventh, step is 35, and the top edge at 45 has
    // passed the bottom edge at 35.
    step += 5;
    Paint();
    EXPECT_EQ(DifferingPixels(), 0);
    // And once more without a move: a paint of the same figures.
    Paint();
    EXPECT_EQ(DifferingPixels(), 0);
  }
}

}  // namespace
