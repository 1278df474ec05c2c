/*
 * Checks where drawing on a form's canvas may land: around visible controls, over hidden ones, and
 * inside the update region of a paint. Tests draw through the canvas, either directly or from
 * OnPaint, let the loop serve the posted paints, and then compare single pixels or saved copies of
 * the areas under the controls. The pen is shared by all this drawing and keeps its settings
 * between calls.
 */
#include <gtest/gtest.h>

#include <random>

#include "ExtCtrls.h"
#include "FormFixture.h"
#include "StdCtrls.h"

namespace {

// A form with a button and a panel across the line y = 40.
class FormClipping : public FormFixture {
 protected:
  FormClipping() {
    Place(*button, 20, 30, 20, 20);
    Place(*panel, 60, 30, 20, 20);
    // Serves what placing the controls has posted, so that no leftover paint runs in the middle of
    // a test.
    loop.ServeDue();
  }

  // A thick white line along y = 40, across both controls.
  void DrawAcross() {
    form->Canvas->Pen->Width = 6;
    form->Canvas->Pen->Color = clWhite;
    form->Canvas->MoveTo(0, 40);
    form->Canvas->LineTo(100, 40);
  }

  // The pixels that the control covers.
  QImage Under(const TControl& control) const {
    // Right and Bottom lie one past the control, so the differences are its size: the button's
    // edges 20 and 40 give 20. The copy stays as it is when the form is drawn on later.
    const TRect r = control.BoundsRect();
    return Pixels().copy(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  }

  TButton* const button = new TButton(form);
  TPanel* const panel = new TPanel(form);
};

TEST_F(FormClipping, DrawingNeverReachesAVisibleControl) {
  struct Case {
    const char* name;
    bool inPaint;
  };
  for (const Case c : {Case{"in a paint", true}, Case{"outside a paint", false}}) {
    SCOPED_TRACE(c.name);
    form->Color = c.inPaint ? clBlue : clBlack;
    loop.ServeDue();
    const QImage underButton = Under(*button);
    const QImage underPanel = Under(*panel);
    form->OnPaint = [&](TObject*) { DrawAcross(); };
    if (c.inPaint)
      Paint();
    else
      DrawAcross();
    // The next case serves its colour change before drawing; a handler still set would put the
    // white line there too early.
    form->OnPaint = nullptr;
    // The three points lie left of the button, between the controls and right of the panel, so the
    // line must go on past each control.
    EXPECT_EQ(Pixel(10, 40), Rgb(255, 255, 255));
    EXPECT_EQ(Pixel(50, 40), Rgb(255, 255, 255));
    EXPECT_EQ(Pixel(90, 40), Rgb(255, 255, 255));
    EXPECT_EQ(Under(*button), underButton);
    EXPECT_EQ(Under(*panel), underPanel);
  }
}

TEST_F(FormClipping, DrawingReachesThePlaceOfAHiddenControl) {
  panel->Visible = false;
  loop.ServeDue();
  const QImage underButton = Under(*button);
  DrawAcross();
  EXPECT_EQ(Pixel(70, 40), Rgb(255, 255, 255));
  EXPECT_EQ(Under(*button), underButton) << "the button is still shown";
}

// The paint that follows draws where the control was, and only there.
TEST_F(FormClipping, HidingAControlInvalidatesItsPlace) {
  int paints = 0;
  form->OnPaint = [&](TObject*) {
    ++paints;
    DrawAcross();
  };
  Paint();
  ASSERT_NE(Pixel(70, 40), Rgb(255, 255, 255));
  // A mark that the handler does not draw: a paint of the whole form would erase it, so it
  // survives only if the update region stays at the panel's place.
  form->Canvas->Pen->Color = clBlue;
  form->Canvas->MoveTo(0, 70);
  form->Canvas->LineTo(100, 70);

  const QImage underButton = Under(*button);
  paints = 0;
  panel->Visible = false;
  EXPECT_EQ(paints, 0) << "the paint is posted, not served at once";
  loop.ServeDue();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(Pixel(70, 40), Rgb(255, 255, 255));
  EXPECT_EQ(Under(*button), underButton) << "the button is still shown";
  EXPECT_EQ(Pixel(50, 70), Rgb(0, 0, 255)) << "outside the panel's place";
}

TEST_F(FormClipping, APaintErasesAndDrawsOnlyItsUpdateRegion) {
  // Drawn once and not repeated by the handler, so this line shows where the paint erased and
  // where it did not.
  DrawAcross();
  form->OnPaint = [&](TObject*) {
    form->Canvas->Pen->Width = 10;
    form->Canvas->Pen->Color = clBlue;
    form->Canvas->MoveTo(0, 70);
    form->Canvas->LineTo(100, 70);
  };
  // The right edge is exclusive: x = 49 is painted and x = 50 is not.
  form->InvalidateRect({0, 0, 50, 80});
  loop.ServeDue();
  EXPECT_EQ(Pixel(10, 40), Rgb(0, 0, 0)) << "erased inside";
  EXPECT_EQ(Pixel(10, 70), Rgb(0, 0, 255)) << "drawn inside";
  EXPECT_EQ(Pixel(49, 70), Rgb(0, 0, 255));
  EXPECT_EQ(Pixel(50, 40), Rgb(255, 255, 255)) << "kept outside";
  EXPECT_EQ(Pixel(90, 40), Rgb(255, 255, 255));
  EXPECT_EQ(Pixel(50, 70), Rgb(0, 0, 0)) << "not drawn outside";
  EXPECT_EQ(Pixel(90, 70), Rgb(0, 0, 0));
}

// However much was drawn outside paints since the last one, a paint of the same figures
// shows them again everywhere: after a few strokes and after thousands.
TEST_F(FormClipping, APaintCoversAllThatWasDrawnOutsidePaints) {
  form->OnPaint = [&](TObject*) {
    // The strokes leave their own mode in the pen, pmNotXor after 2000 of them, so the handler
    // must set it again to draw the same figure.
    form->Canvas->Pen->Mode = pmCopy;
    form->Canvas->Pen->Width = 10;
    form->Canvas->Pen->Color = clBlue;
    form->Canvas->MoveTo(0, 70);
    form->Canvas->LineTo(100, 70);
  };
  Paint();
  const QImage painted = Pixels().copy();
  for (const int strokes : {3, 2000}) {
    SCOPED_TRACE(strokes);
    // A fixed seed gives the same strokes on every run.
    std::mt19937 random(strokes);
    for (int i = 0; i < strokes; ++i) {
      form->Canvas->Pen->Mode = i % 2 ? pmNotXor : pmCopy;
      form->Canvas->Pen->Width = 1 + static_cast<int>(random() % 6);
      form->Canvas->Pen->Color = clYellow;
      form->Canvas->MoveTo(static_cast<int>(random() % 100), static_cast<int>(random() % 80));
      form->Canvas->LineTo(static_cast<int>(random() % 100), static_cast<int>(random() % 80));
    }
    // Guards the check below, which would prove nothing if the strokes had left the picture
    // unchanged.
    ASSERT_NE(Pixels(), painted);
    Paint();
    EXPECT_EQ(Pixels(), painted);
  }
}

}  // namespace
