/*
 * Checks that invalidating a form posts a single paint for later, while Repaint paints at once.
 * Handlers count their runs in paints, and ServeDue delivers whatever is posted.
 */
#include <gtest/gtest.h>

#include "FormFixture.h"

namespace {

class PaintRequests : public FormFixture {
 protected:
  PaintRequests() {
    form->OnPaint = [this](TObject*) { ++paints; };
  }

  int paints = 0;
};

TEST_F(PaintRequests, InvalidatePostsOnePaintForAnyNumberOfRequests) {
  // The fixture has already served the loop during set-up, so only the difference from here
  // counts.
  const int served = loop.PaintsServed();
  form->Invalidate();
  form->Invalidate();
  form->InvalidateRect({0, 0, 10, 10});
  EXPECT_EQ(paints, 0) << "posted, not served at once";
  loop.ServeDue();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(loop.PaintsServed() - served, 1);
  loop.ServeDue();
  EXPECT_EQ(paints, 1);
}

TEST_F(PaintRequests, RepaintPaintsBeforeItReturnsAndLeavesNothingPending) {
  form->Color = clWhite;
  form->OnPaint = [&](TObject*) {
    ++paints;
    EXPECT_EQ(Pixel(50, 40), Rgb(255, 255, 255)) << "erased before the handler";
  };
  form->Repaint();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(Pixel(0, 0), Rgb(255, 255, 255));
  // Would raise the count to 2 if Repaint had left a request behind.
  loop.ServeDue();
  EXPECT_EQ(paints, 1);
}

}  // namespace
