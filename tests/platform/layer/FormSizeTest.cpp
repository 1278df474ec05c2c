/*
 * Checks how a form's outer and client sizes follow each other and when a change raises OnResize.
 * The handler is set after the base fixture has sized the form to 100 by 80, so seen starts empty
 * and holds only the changes a test makes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FormFixture.h"

namespace {

// Each resize event with the client size the handler saw.
class FormSize : public FormFixture {
 protected:
  FormSize() {
    form->OnResize = [this](TObject*) { seen.push_back({form->ClientWidth, form->ClientHeight}); };
  }

  std::vector<TPoint> seen;
};

TEST_F(FormSize, OuterSizeIsTheClientSizeAndTheReferenceFrame) {
  // The frame adds 6 to the width and 25 to the height: 377 - 6 = 371 and 395 - 25 = 370.
  form->Width = 377;
  form->Height = 395;
  EXPECT_EQ(form->ClientWidth, 371);
  EXPECT_EQ(form->ClientHeight, 370);
  EXPECT_EQ(Pixels().size(), QSize(371, 370));

  form->ClientWidth = 200;
  form->ClientHeight = 100;
  EXPECT_EQ(form->Width, 206);
  EXPECT_EQ(form->Height, 125);
}

TEST_F(FormSize, EverySizeChangeRaisesOnResizeAtOnceAlsoBeforeTheWindowIsShown) {
  ASSERT_FALSE(form->Visible());
  form->Height = 395;
  EXPECT_EQ(seen, (std::vector<TPoint>{{100, 370}}));
  form->Width = 377;
  EXPECT_EQ(seen, (std::vector<TPoint>{{100, 370}, {371, 370}}));
  form->ClientHeight = 50;
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen.back(), (TPoint{371, 50}));
}

TEST_F(FormSize, TheSameSizeAgainRaisesNothing) {
  form->ClientWidth = 100;
  form->ClientHeight = 80;
  // These are the outer sizes of the present client area, 100 + 6 and 80 + 25.
  form->Width = 106;
  form->Height = 105;
  EXPECT_TRUE(seen.empty());
}

TEST_F(FormSize, NoResizeEventsWhileTheFormIsLoading) {
  form->SetLoading(true);
  form->Width = 377;
  form->Height = 395;
  // The end of loading does not make up for the events held back; the next change is the first one
  // seen.
  form->SetLoading(false);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(form->ClientWidth, 371);
  form->Height = 300;
  EXPECT_EQ(seen.size(), 1u);
}

// New client area is painted like any other: on the form's colour.
TEST_F(FormSize, AGrownClientAreaIsPaintedOnTheFormsColour) {
  form->Color = clBlue;
  loop.ServeDue();
  form->ClientWidth = 150;
  loop.ServeDue();
  EXPECT_EQ(Pixel(140, 40), Rgb(0, 0, 255));
}

}  // namespace
