#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <vector>

#include "CanvasFigure.h"
#include "FormPicture.h"

using velmora::platform::CanvasFigure;
using velmora::platform::FormPicture;

namespace {

// A picture drawing in a stand-in for the window's backing store, with a control's hole in
// its drawable region: what reaches the store, what stays the control's, and what happens
// when the store goes.
class SharedStore : public testing::Test {
 protected:
  static constexpr QSize kSize{120, 90};
  static constexpr QRect kControl{50, 40, 30, 20};
  static constexpr QRgb kControlColour = 0xFFFF00FFu;

  SharedStore() {
    picture.Resize(kSize.width(), kSize.height(), clBlack, 1);
    Paint(0);
    store.fill(kControlColour);
    Share(store);
  }

  // Copies the drawable region into the store and shares it, as the window's host does.
  void Share(QImage& into) {
    for (const QRect& r : drawable)
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          into.setPixel(x, y, picture.Pixels().pixel(x, y));
    picture.ShareStore(into);
  }
  // The figures of a paint at a step: a not-xor border and a copy hand, both through the hole.
  std::vector<CanvasFigure> Figures(int step) const {
    TPen border;
    border.Width = 6;
    border.Color = clBlue;
    border.Mode = pmNotXor;
    TPen hand;
    hand.Width = 3;
    hand.Color = clWhite;
    return {CanvasFigure::LineOf({10 + step, 10 + step}, {110 - step, 10 + step}, border),
            CanvasFigure::LineOf({10 + step, 10 + step}, {10 + step, 80 - step}, border),
            CanvasFigure::LineOf({60, 45}, {100 - 5 * step, 80}, hand)};
  }
  void Paint(int step) {
    picture.AddToUpdateRegion(QRect(QPoint(0, 0), kSize));
    const QRegion region = picture.BeginPaint(drawable, clBlack);
    picture.EndPaint(region, Figures(step), clBlack);
  }
  // A picture that was only ever painted at this step, on its own pixels.
  QImage Fresh(int step) const {
    FormPicture fresh([](const std::vector<QRect>&) {});
    fresh.Resize(kSize.width(), kSize.height(), clBlack, 1);
    fresh.AddToUpdateRegion(QRect(QPoint(0, 0), kSize));
    const QRegion region = fresh.BeginPaint(drawable, clBlack);
    fresh.EndPaint(region, Figures(step), clBlack);
    return fresh.Pixels().copy();
  }
  // The pixels with the control's hole blotted out.
  static QImage Drawable(QImage image) {
    for (int y = kControl.top(); y <= kControl.bottom(); ++y)
      for (int x = kControl.left(); x <= kControl.right(); ++x) image.setPixel(x, y, 0xFF123456u);
    return image;
  }
  static bool HoleUntouched(const QImage& image) {
    for (int y = kControl.top(); y <= kControl.bottom(); ++y)
      for (int x = kControl.left(); x <= kControl.right(); ++x)
        if (image.pixel(x, y) != kControlColour) return false;
    return true;
  }

  const QRegion drawable = QRegion(QRect(QPoint(0, 0), kSize)) - kControl;
  FormPicture picture{[](const std::vector<QRect>&) {}};
  QImage store{kSize, QImage::Format_RGB32};
};

TEST_F(SharedStore, PaintsAndStrokesGoIntoTheStoreAndNeverUnderTheControl) {
  for (int step = 1; step <= 4; ++step) {
    SCOPED_TRACE(step);
    Paint(step);
    EXPECT_TRUE(picture.SharesStore(store));
    EXPECT_EQ(Drawable(store), Drawable(Fresh(step)));
    EXPECT_TRUE(HoleUntouched(store));
  }
  // A stroke outside a paint, crossing the hole.
  TPen pen;
  pen.Width = 2;
  pen.Color = clYellow;
  picture.WindowSurface(drawable).Line({0, 50}, {119, 50}, pen);
  EXPECT_EQ(store.pixel(10, 50), qRgb(255, 255, 0));
  EXPECT_TRUE(HoleUntouched(store));
}

TEST_F(SharedStore, UnsharedThePictureKeepsItsPixelsAndLeavesTheStoreAlone) {
  Paint(2);
  const QImage before = store.copy();
  picture.Unshare();
  EXPECT_FALSE(picture.SharesStore(store));
  EXPECT_EQ(picture.Pixels(), before);
  Paint(3);
  EXPECT_EQ(store, before);
  EXPECT_EQ(Drawable(picture.Pixels()), Drawable(Fresh(3)));
  // A resize leaves the store too, keeping what fits.
  Share(store);
  Paint(1);
  const QImage shown = store.copy();
  picture.Resize(kSize.width() + 10, kSize.height(), clBlack, 1);
  EXPECT_FALSE(picture.SharesStore(store));
  EXPECT_EQ(picture.Pixels().copy(QRect(QPoint(0, 0), kSize)), shown);
}

TEST_F(SharedStore, AStoreMadeAnewIsToldFromTheSameStoreAndThePictureStartsAfresh) {
  Paint(2);
  QImage same = store;
  EXPECT_FALSE(picture.LostWith(same));
  QImage anew(kSize, QImage::Format_RGB32);
  anew.fill(kControlColour);
  EXPECT_TRUE(picture.LostWith(anew));
  picture.StoreLost(clBlack);
  EXPECT_FALSE(picture.LostWith(anew));
  EXPECT_FALSE(picture.SharesStore(store));
  EXPECT_EQ(picture.Pixels().pixel(20, 20), qRgb(0, 0, 0));
  // The next paint writes every pixel, even one of the same figures as the last.
  Share(anew);
  Paint(2);
  EXPECT_EQ(Drawable(anew), Drawable(Fresh(2)));
}

}  // namespace
