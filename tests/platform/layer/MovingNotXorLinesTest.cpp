#include <gtest/gtest.h>

#include <functional>

#include "ShownFormFixture.h"

namespace {

// Paints in which only not-xor lines move, over and under figures that overwrite, in whole
// and in part: each leaves the pixels a fresh form's paint gives, and the screen shows them.
class MovingNotXorLines : public ShownFormFixture {
 protected:
  MovingNotXorLines() {
    form->ClientWidth = 160;
    form->ClientHeight = 120;
    form->OnPaint = [this](TObject*) { picture(*form->Canvas); };
  }

  static void Line(TCanvas& canvas, int width, TColor colour, TPenMode mode, TPoint from,
                   TPoint to) {
    canvas.Pen->Width = width;
    canvas.Pen->Color = colour;
    canvas.Pen->Mode = mode;
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
  }
  static void Mark(TCanvas& canvas, int left, int top, int size) {
    canvas.Pen->Width = 1;
    canvas.Pen->Color = clWhite;
    canvas.Pen->Mode = pmCopy;
    canvas.Brush->Color = clWhite;
    canvas.Ellipse(left, top, left + size, top + size);
  }

  // A form that never showed anything else: one painted before would take the same ways
  // from its last paint to this one.
  QImage Fresh() {
    TForm fresh(app);
    fresh.ClientWidth = form->ClientWidth;
    fresh.ClientHeight = form->ClientHeight;
    fresh.Color = clBlack;
    fresh.OnPaint = [this, &fresh](TObject*) { picture(*fresh.Canvas); };
    fresh.Invalidate();
    loop.ServeDue();
    return WithoutControls(HostOf(fresh).Pixels().copy());
  }

  std::function<void(TCanvas&)> picture;
  int step = 0;
};

TEST_F(MovingNotXorLines, EveryPaintGivesWhatAFreshFormGives) {
  struct Case {
    const char* name;
    std::function<void(TCanvas&)> picture;
  };
  const Case cases[] = {
      {"a border closing in, under marks drawn after it, with a hand over all",
       [this](TCanvas& c) {
         const int in = 10 + 4 * step;
         Line(c, 10, clBlue, pmNotXor, {in, in}, {160 - in, in});
         Line(c, 10, clBlue, pmNotXor, {160 - in, in}, {160 - in, 120 - in});
         Line(c, 10, clBlue, pmNotXor, {160 - in, 120 - in}, {in, 120 - in});
         Line(c, 10, clBlue, pmNotXor, {in, 120 - in}, {in, in});
         Mark(c, 140, 56, 8);
         Mark(c, 76, 12, 8);
         Line(c, 4, clBlue, pmCopy, {80, 60}, {150, 20});
         Line(c, 2, clBlue, pmNotXor, {80, 60}, {150, 100});
       }},
      {"a copy line drawn between two moving not-xor lines, across both",
       [this](TCanvas& c) {
         Line(c, 6, clBlue, pmNotXor, {20 + 3 * step, 10}, {20 + 3 * step, 110});
         Line(c, 8, clWhite, pmCopy, {0, 60}, {159, 60});
         Line(c, 6, clYellow, pmNotXor, {40 + 3 * step, 10}, {40 + 3 * step, 110});
       }},
      {"a not-xor line that changes only its colour, across another",
       [this](TCanvas& c) {
         static constexpr TColor kColours[] = {clBlue, RGB(200, 30, 90), clYellow, clAqua, clWhite};
         Line(c, 12, kColours[step % 5], pmNotXor, {100, 10}, {100, 110});
         Line(c, 3, clBlue, pmNotXor, {80, 30}, {150, 30 + 10 * step});
       }},
      {"moving lines under the controls",
       [this](TCanvas& c) {
         Line(c, 10, clBlue, pmNotXor, {5 + 4 * step, 0}, {5 + 4 * step, 119});
         Line(c, 4, clBlue, pmNotXor, {0, 15 + 6 * step}, {159, 45 + 6 * step});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    picture = c.picture;
    for (step = 0; step < 6; ++step) {
      SCOPED_TRACE(step);
      if (step == 3) {
        // A paint of part of the form leaves the rest as it was, and the screen with it.
        form->InvalidateRect({0, 0, 90, 70});
        loop.ServeDue();
        Settle();
        EXPECT_EQ(ShownClient(), OwnClient());
      }
      Paint();
      Settle();
      EXPECT_EQ(OwnClient(), Fresh());
      EXPECT_EQ(ShownClient(), OwnClient());
    }
  }
}

}  // namespace
