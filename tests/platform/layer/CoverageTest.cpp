#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <random>

#include "FigureRaster.h"
#include "ImageSurface.h"
#include "Spans.h"

namespace {

QImage Ground(std::mt19937& random, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  const QRgb colours[] = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 255), qRgb(255, 255, 0)};
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, colours[(x / 7 + y / 5) % 4]);
  image.setPixel(random() % size.width(), random() % size.height(), qRgb(12, 34, 56));
  return image;
}

CanvasFigure RandomFigure(std::mt19937& random, QSize size) {
  const auto coordinate = [&](int extent) {
    return static_cast<int>(random() % (extent + 40)) - 20;
  };
  CanvasFigure figure;
  figure.kind = random() % 3 == 0 ? CanvasFigure::Kind::Ellipse : CanvasFigure::Kind::Line;
  figure.a = {coordinate(size.width()), coordinate(size.height())};
  figure.b =
      random() % 8 == 0 ? figure.a : TPoint{coordinate(size.width()), coordinate(size.height())};
  figure.pen.Width = 1 + static_cast<int>(random() % 12);
  figure.pen.Color = RGB(random() % 256, random() % 256, random() % 256);
  figure.pen.Mode = random() % 2 ? pmNotXor : pmCopy;
  figure.brush = RGB(random() % 256, random() % 256, random() % 256);
  return figure;
}

// The cached coverage must set exactly the pixels Qt's own drawing sets, over any ground,
// clipped to any region, the first time a figure is drawn and every time after: lines and
// ellipses of every pen width, both modes, boxes either way round, reaching off the image.
TEST(Coverage, DrawsWhatQtDraws) {
  std::mt19937 random(20261218);
  const QSize size(120, 90);
  QRegion clip(0, 0, size.width(), size.height());
  clip -= QRect(50, 40, 20, 20);
  clip -= QRect(5, 10, 100, 12);
  QImage cached = Ground(random, size);
  QImage reference = cached;
  ImageSurface surface(cached, clip);
  for (int i = 0; i < 3000; ++i) {
    const CanvasFigure figure = RandomFigure(random, size);
    surface.Draw(figure);
    PaintFigure(reference, figure, clip);
    ASSERT_EQ(cached, reference) << "figure " << i << ": kind " << static_cast<int>(figure.kind)
                                 << " from " << figure.a.x << "," << figure.a.y << " to "
                                 << figure.b.x << "," << figure.b.y << " width "
                                 << figure.pen.Width;
    if (i % 7 == 0) {
      // The same figure again comes from the cache.
      surface.Draw(figure);
      PaintFigure(reference, figure, clip);
      ASSERT_EQ(cached, reference) << "figure " << i << " drawn again";
    }
  }
}

TEST(Coverage, RectanglesCoverEverySpan) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    std::vector<Span> spans;
    const int count = 1 + static_cast<int>(random() % 60);
    for (int i = 0; i < count; ++i) {
      const int y = static_cast<int>(random() % 200), x0 = static_cast<int>(random() % 300);
      spans.push_back({y, x0, x0 + 1 + static_cast<int>(random() % 40)});
    }
    QRegion covered;
    for (const QRect& r : CoverRects(spans)) covered += r;
    for (const Span& s : spans)
      ASSERT_EQ(covered.intersected(QRect(s.x0, s.y, s.x1 - s.x0, 1)),
                QRegion(s.x0, s.y, s.x1 - s.x0, 1))
          << "round " << round;
  }
}

TEST(Coverage, ChangedSpansFindEveryChangedPixel) {
  QImage before(64, 16, QImage::Format_RGB32);
  before.fill(Qt::black);
  QImage after = before;
  const QPoint changed[] = {{0, 0}, {1, 0}, {30, 0}, {63, 0}, {10, 5}, {40, 15}};
  for (const QPoint& p : changed) after.setPixel(p, qRgb(255, 255, 0));
  std::vector<Span> everywhere;
  for (int y = 0; y < 16; ++y) everywhere.push_back({y, 0, 64});
  QRegion found;
  for (const Span& s : ChangedSpans(before, after, everywhere))
    found += QRect(s.x0, s.y, s.x1 - s.x0, 1);
  for (const QPoint& p : changed) EXPECT_TRUE(found.contains(p)) << p.x() << "," << p.y();
  EXPECT_FALSE(found.contains(QPoint(20, 8)));
}

}  // namespace
