/*
 * Draws lines through a form's canvas and compares single pixels, or the whole picture, with
 * values worked out beforehand. The lines are drawn in OnPaint handlers that Paint() runs and, in
 * two tests, outside a paint as well, which must land on the same pixels. BlueNotXor only sets the
 * pen, so a MoveTo and LineTo follow each use of it.
 */
#include <gtest/gtest.h>

#include "FormFixture.h"
#include "RecordingSurface.h"

using velmora::platform::RecordingSurface;

namespace {

using CanvasPixels = FormFixture;

void BlueNotXor(TCanvas& canvas, int width) {
  canvas.Pen->Width = width;
  canvas.Pen->Color = clBlue;
  canvas.Pen->Mode = pmNotXor;
}

// Not-xor shows ~(ground ^ pen) in each channel: black ^ blue is (0, 0, 255), whose complement is
// the (255, 255, 0) of the first row, while blue on blue xors to zero and shows white.
TEST_F(CanvasPixels, NotXorBlueGivesTheComplementOfTheGroundXorBlue) {
  struct Case {
    TColor ground;
    Rgb shown;
  };
  const Case cases[] = {
      {clBlack, {255, 255, 0}},
      {clWhite, {0, 0, 255}},
      {clBlue, {255, 255, 255}},
      {clYellow, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ground " << ToRgb(c.ground));
    form->Color = c.ground;
    form->OnPaint = [&](TObject*) {
      BlueNotXor(*form->Canvas, 10);
      form->Canvas->MoveTo(20, 40);
      form->Canvas->LineTo(30, 40);
    };
    Paint();
    EXPECT_EQ(Pixel(25, 40), c.shown);
    // Row 44 is still inside the ten-pixel stroke centred on row 40; row 50 is clear of it and
    // must keep the ground.
    EXPECT_EQ(Pixel(25, 44), c.shown);
    EXPECT_EQ(Pixel(25, 50), ToRgb(c.ground));
  }
}

TEST_F(CanvasPixels, NotXorDrawnTwiceRestoresWhatWasThere) {
  form->OnPaint = [&](TObject*) {
    form->Canvas->Pen->Width = 4;
    form->Canvas->Pen->Color = clWhite;
    form->Canvas->MoveTo(0, 30);
    form->Canvas->LineTo(100, 30);
  };
  Paint();
  // copy() gives the snapshot pixels of its own, which the drawing below can't alter.
  const QImage before = Pixels().copy();

  BlueNotXor(*form->Canvas, 10);
  form->Canvas->MoveTo(10, 5);
  form->Canvas->LineTo(85, 70);
  // Without this check, lines that drew nothing would pass as restored. The second pass undoes the
  // first because ~(~(g ^ p) ^ p) is g: black turns yellow, then black again.
  ASSERT_NE(Pixels(), before);
  form->Canvas->MoveTo(10, 5);
  form->Canvas->LineTo(85, 70);
  EXPECT_EQ(Pixels(), before);
}

TEST_F(CanvasPixels, SegmentsMeetingAtACornerLeaveTheOverlapAtTheGround) {
  form->OnPaint = [&](TObject*) {
    BlueNotXor(*form->Canvas, 10);
    form->Canvas->MoveTo(20, 20);
    form->Canvas->LineTo(70, 20);
    form->Canvas->LineTo(70, 60);
  };
  Paint();
  EXPECT_EQ(Pixel(45, 20), Rgb(255, 255, 0));
  EXPECT_EQ(Pixel(70, 40), Rgb(255, 255, 0));
  // Both strokes cover these two points, as the second LineTo starts where the first ended, so
  // they are inverted twice and are black again. Painting the corner as one joined shape would
  // leave them yellow.
  EXPECT_EQ(Pixel(70, 20), Rgb(0, 0, 0));
  EXPECT_EQ(Pixel(68, 22), Rgb(0, 0, 0));
}

TEST_F(CanvasPixels, PenDefaultsToOnePixelBlackCopy) {
  EXPECT_EQ(form->Canvas->Pen->Width, 1);
  EXPECT_EQ(form->Canvas->Pen->Color, clBlack);
  EXPECT_EQ(form->Canvas->Pen->Mode, pmCopy);

  form->Color = clWhite;
  form->OnPaint = [&](TObject*) {
    form->Canvas->MoveTo(10, 40);
    form->Canvas->LineTo(90, 40);
  };
  Paint();
  EXPECT_EQ(Pixel(50, 40), Rgb(0, 0, 0));
  EXPECT_EQ(Pixel(50, 39), Rgb(255, 255, 255));
  EXPECT_EQ(Pixel(50, 41), Rgb(255, 255, 255));
}

// The pen is the canvas's, not a surface's: what one paint leaves, the drawing outside a
// paint and the next paint draw with.
TEST_F(CanvasPixels, PenStateCarriesOverFromAPaintToDrawingOutsideItAndToTheNextPaint) {
  RecordingSurface recording;
  form->Canvas->SetObserver(&recording);
  bool first = true;
  form->OnPaint = [&](TObject*) {
    if (first) BlueNotXor(*form->Canvas, 2);
    first = false;
    form->Canvas->MoveTo(10, 10);
    form->Canvas->LineTo(90, 10);
  };
  Paint();
  form->Canvas->MoveTo(10, 40);
  form->Canvas->LineTo(90, 40);
  EXPECT_EQ(Pixel(50, 40), Rgb(255, 255, 0)) << "outside a paint";
  Paint();
  // Yellow here also shows that the ground was refilled before the handler ran: a second not-xor
  // over the line left at row 10 would have turned it black.
  EXPECT_EQ(Pixel(50, 10), Rgb(255, 255, 0)) << "the next paint";
  EXPECT_EQ(Pixel(50, 40), Rgb(0, 0, 0)) << "the next paint erased the line drawn outside";

  ASSERT_EQ(recording.Lines().size(), 3u);
  for (const RecordingSurface::Figure& line : recording.Lines()) {
    EXPECT_EQ(line.pen.Width, 2);
    EXPECT_EQ(line.pen.Color, clBlue);
    EXPECT_EQ(line.pen.Mode, pmNotXor);
  }
  // The recording is a local and is destroyed before the fixture's form, so the canvas has to let
  // go of it first.
  form->Canvas->SetObserver(nullptr);
}

}  // namespace
