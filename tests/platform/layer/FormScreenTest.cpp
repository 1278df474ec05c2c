#include <gtest/gtest.h>

#include <functional>

#include "ShownFormFixture.h"

namespace {

// What the screen shows of the form, next to the form's own pixels.
class FormScreen : public ShownFormFixture {
 protected:
  FormScreen() {
    form->ClientWidth = 160;
    form->ClientHeight = 120;
    Place(*button, 130, 5, 25, 15);
    Place(*panel, 90, 40, 40, 30);
    Settle();
  }

  void Line(int width, TColor colour, TPenMode mode, int x0, int y0, int x1, int y1) {
    form->Canvas->Pen->Width = width;
    form->Canvas->Pen->Color = colour;
    form->Canvas->Pen->Mode = mode;
    form->Canvas->MoveTo(x0, y0);
    form->Canvas->LineTo(x1, y1);
  }

  int step = 0;
};

// Paints whole and partial, figures that move between them and strokes outside any paint:
// after each, the screen shows what the form's pixels hold.
TEST_F(FormScreen, ShowsTheFormsPixelsAfterEveryChange) {
  form->OnPaint = [this](TObject*) {
    Line(10, clBlue, pmNotXor, 10 + step, 10 + step, 150 - step, 10 + step);
    Line(10, clBlue, pmNotXor, 10 + step, 10 + step, 10 + step, 110 - step);
    Line(4, clWhite, pmCopy, 80, 60, 80 + 3 * step, 20);
    form->Canvas->Brush->Color = clWhite;
    form->Canvas->Ellipse(40, 70, 50, 80);
  };
  struct Change {
    const char* name;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"a whole paint", [&] { Paint(); }},
      {"a stroke outside the paint", [&] { Line(2, clYellow, pmNotXor, 20, 100, 150, 30); }},
      {"the figures moved, all painted again",
       [&] {
         step = 5;
         Paint();
       }},
      {"the figures moved, part painted again",
       [&] {
         step = 10;
         form->InvalidateRect({0, 0, 90, 60});
         loop.ServeDue();
       }},
      {"the panel hidden",
       [&] {
         panel->Visible = false;
         loop.ServeDue();
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    change.make();
    Settle();
    EXPECT_EQ(ShownClient(), OwnClient());
  }
}

}  // namespace
