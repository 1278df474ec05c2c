#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "ColourRuns.h"
#include "FigureRaster.h"
#include "ImageSurface.h"
#include "PackedSpans.h"
#include "Spans.h"

using velmora::platform::ApplyStroke;
using velmora::platform::CanvasFigure;
using velmora::platform::CoverRects;
using velmora::platform::FigureRaster;
using velmora::platform::FillSpans;
using velmora::platform::ImageSurface;
using velmora::platform::NotXorSpans;
using velmora::platform::PackedSpans;
using velmora::platform::PaintFigure;
using velmora::platform::PaintFigureInBands;
using velmora::platform::Range;
using velmora::platform::Span;
using velmora::platform::Stroke;
using velmora::platform::WriteRange;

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

// What a failure says of a figure.
std::string Described(const CanvasFigure& figure) {
  return "kind " + std::to_string(static_cast<int>(figure.kind)) + " from " +
         std::to_string(figure.a.x) + "," + std::to_string(figure.a.y) + " to " +
         std::to_string(figure.b.x) + "," + std::to_string(figure.b.y) + " width " +
         std::to_string(figure.pen.Width);
}

// The whole image less two holes, as controls leave in a window.
QRegion Holed(QSize size) {
  return QRegion(0, 0, size.width(), size.height()) - QRect(50, 40, 20, 20) - QRect(5, 10, 100, 12);
}

// A window's worth of ground drawn on through the cached coverage, beside the same drawn by
// Qt's painter.
struct BesideQt {
  explicit BesideQt(std::mt19937& random) : cached(Ground(random, QSize(371, 370))) {}
  void Draw(const CanvasFigure& figure) {
    surface.Draw(figure);
    PaintFigure(reference, figure, clip);
  }
  QImage cached;
  QImage reference = cached;
  QRegion clip{cached.rect()};
  ImageSurface surface{cached, clip};
};

// The cached coverage must set exactly the pixels Qt's own drawing sets, over any ground,
// clipped to any region, the first time a figure is drawn and every time after: lines and
// ellipses of every pen width, both modes, boxes either way round, reaching off the image.
TEST(Coverage, DrawsWhatQtDraws) {
  std::mt19937 random(20261218);
  const QSize size(120, 90);
  const QRegion clip = Holed(size);
  QImage cached = Ground(random, size);
  QImage reference = cached;
  ImageSurface surface(cached, clip);
  for (int i = 0; i < 3000; ++i) {
    const CanvasFigure figure = RandomFigure(random, size);
    surface.Draw(figure);
    PaintFigure(reference, figure, clip);
    ASSERT_EQ(cached, reference) << "figure " << i << ": " << Described(figure);
    if (i % 7 == 0) {
      // The same figure again comes from the cache.
      surface.Draw(figure);
      PaintFigure(reference, figure, clip);
      ASSERT_EQ(cached, reference) << "figure " << i << " drawn again";
    }
  }
}

// Lines one pixel wide are marked on an image of their own box where they lie well inside
// the device: at every angle a hand takes, and near each edge, where the device's own bounds
// start to matter, their pixels must be Qt's.
TEST(Coverage, OnePixelLinesDrawWhatQtDraws) {
  std::mt19937 random(20261219);
  BesideQt window(random);
  TPen pen;
  pen.Width = 1;
  pen.Color = clYellow;
  std::vector<CanvasFigure> lines;
  for (int step = 0; step < 720; ++step) {
    const double angle = step * M_PI / 360;
    const TPoint end{185 + static_cast<int>(std::lround(150 * std::sin(angle))),
                     185 - static_cast<int>(std::lround(150 * std::cos(angle)))};
    lines.push_back(CanvasFigure::LineOf({185, 185}, end, pen));
  }
  for (int inset = -2; inset <= 5; ++inset) {
    const int right = window.cached.width() - 1 - inset,
              bottom = window.cached.height() - 1 - inset;
    lines.push_back(CanvasFigure::LineOf({inset, inset}, {right, 40}, pen));
    lines.push_back(CanvasFigure::LineOf({inset, bottom}, {60, inset}, pen));
    lines.push_back(CanvasFigure::LineOf({right, inset}, {right - 3, bottom}, pen));
    lines.push_back(CanvasFigure::LineOf({inset, 100 + inset}, {inset, 100 + inset}, pen));
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    CanvasFigure line = lines[i];
    line.pen.Mode = i % 2 ? pmNotXor : pmCopy;
    window.Draw(line);
    ASSERT_EQ(window.cached, window.reference) << "line " << i << " from " << line.a.x << ","
                                               << line.a.y << " to " << line.b.x << "," << line.b.y;
  }
}

// Upright and level lines of every pen width and many lengths, inside the device and reaching
// off it, as a border's sides and hands at the hours are, at one, two and three device pixels
// a logical one: their pixels must be Qt's.
TEST(Coverage, UprightAndLevelLinesDrawWhatQtDraws) {
  std::mt19937 random(20261220);
  BesideQt window(random);
  int drawn = 0;
  for (const int width : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 20, 30})
    for (const int length : {0, 1, 2, 5, 29, 30, 31, 60, 89, 90, 91, 100, 179, 180, 181, 340, 380})
      for (const int from : {-8, 0, 3, 10, 150}) {
        TPen pen;
        pen.Width = width;
        pen.Color = RGB(random() % 256, random() % 256, random() % 256);
        pen.Mode = drawn % 2 ? pmNotXor : pmCopy;
        const int across = 5 + static_cast<int>(random() % 360);
        for (const CanvasFigure& line :
             {CanvasFigure::LineOf({across, from}, {across, from + length}, pen),
              CanvasFigure::LineOf({across, from + length}, {across, from}, pen),
              CanvasFigure::LineOf({from, across}, {from + length, across}, pen),
              CanvasFigure::LineOf({from + length, across}, {from, across}, pen)}) {
          window.Draw(line);
          ASSERT_EQ(window.cached, window.reference)
              << "width " << width << " from " << line.a.x << "," << line.a.y << " to " << line.b.x
              << "," << line.b.y;
          ++drawn;
        }
      }
}

// Drawn as a first paint draws on a picture that is all ground, not-xor figures band by band,
// a figure sets the pixels Qt's painter sets in one go: figures of any kind, width and mode across
// a window's worth of rows, clipped to a region with holes, and one-pixel hands.
TEST(Coverage, PaintedInBandsIsWhatQtPaints) {
  std::mt19937 random(20261221);
  const QSize size(371, 370);
  const QRegion clip = Holed(size);
  QImage banded = Ground(random, size);
  QImage reference = banded;
  std::vector<CanvasFigure> figures;
  for (int i = 0; i < 300; ++i) figures.push_back(RandomFigure(random, size));
  TPen pen;
  pen.Width = 1;
  pen.Mode = pmNotXor;
  for (int step = 0; step < 60; ++step) {
    const double angle = step * M_PI / 30;
    figures.push_back(
        CanvasFigure::LineOf({185, 185},
                             {185 + static_cast<int>(std::lround(175 * std::sin(angle))),
                              185 - static_cast<int>(std::lround(175 * std::cos(angle)))},
                             pen));
  }
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const CanvasFigure& figure = figures[i];
    PaintFigureInBands(banded, figure, clip);
    PaintFigure(reference, figure, clip);
    ASSERT_EQ(banded, reference) << "figure " << i << ": " << Described(figure);
  }
}

// What a surface hands on for each figure drawn covers every changed span, inside the clip,
// without overlaps: the first time a figure is drawn, when its rectangles are worked out, and
// again, when they come from its coverage.
TEST(Coverage, TouchedRectanglesCoverTheChangedSpansInsideTheClip) {
  std::mt19937 random(1912);
  const QSize size(120, 90);
  const QRegion clip = Holed(size);
  QImage image = Ground(random, size);
  FigureRaster raster;
  int handed = 0;
  ImageSurface surface(
      image, raster,
      [&](const CanvasFigure&, const std::vector<Span>& spans, const std::vector<QRect>& cover) {
        ++handed;
        QRegion covered;
        for (const QRect& r : cover) {
          ASSERT_TRUE(clip.contains(r)) << r.x() << "," << r.y();
          ASSERT_FALSE(covered.intersects(r)) << r.x() << "," << r.y();
          covered += r;
        }
        for (const Span& s : spans)
          ASSERT_TRUE(covered.contains(QRect(s.x0, s.y, s.x1 - s.x0, 1)))
              << s.y << ": " << s.x0 << "-" << s.x1;
      });
  surface.SetClip(clip);
  for (int i = 0; i < 500; ++i) {
    const CanvasFigure figure = RandomFigure(random, size);
    surface.Draw(figure);
    surface.Draw(figure);
    ASSERT_FALSE(HasFailure()) << "figure " << i;
  }
  EXPECT_GT(handed, 500);
}

// A paint holds several figures' coverage at once: rasterising more figures than the cache
// keeps must not take away one already handed out.
TEST(Coverage, HandedOutStaysUntilTrimmed) {
  FigureRaster raster;
  const QSize device(400, 400);
  TPen pen;
  pen.Width = 10;
  const CanvasFigure held = CanvasFigure::LineOf({0, 0}, {399, 399}, pen);
  const FigureRaster::Coverage& coverage = raster.Of(held, device);
  const std::vector<Span> before(coverage.pen.begin(), coverage.pen.end());
  pen.Width = 2;
  // Each of these holds 400 spans: together well past what the cache keeps.
  for (int x = 0; x < 700; ++x)
    raster.Of(CanvasFigure::LineOf({x % 400, 0}, {x / 2, 399}, pen), device);
  const std::vector<Span> after(coverage.pen.begin(), coverage.pen.end());
  ASSERT_EQ(after.size(), before.size());
  EXPECT_TRUE(std::equal(after.begin(), after.end(), before.begin(), [](Span a, Span b) {
    return a.y == b.y && a.x0 == b.x0 && a.x1 == b.x1;
  }));
  raster.Trim();
  const FigureRaster::Coverage& again = raster.Of(held, device);
  EXPECT_EQ(std::vector<Span>(again.pen.begin(), again.pen.end()).size(), before.size());
}

// Packed spans read back as the very spans given, in their order: runs of rows down a side,
// several spans a row, rows out of order, a row again, columns up to the largest.
TEST(Coverage, PackedSpansReadBackAsGiven) {
  std::mt19937 random(1219);
  for (int round = 0; round < 500; ++round) {
    std::vector<Span> spans;
    const int count = static_cast<int>(random() % 80);
    for (int i = 0; i < count; ++i) {
      if (!spans.empty() && random() % 2 == 0) {
        const Span last = spans.back();
        const int dy = static_cast<int>(random() % 3);
        spans.push_back({last.y + dy, last.x0, random() % 4 ? last.x1 : last.x1 + 1});
        continue;
      }
      const int y = static_cast<int>(random() % 65000), x0 = static_cast<int>(random() % 65535);
      spans.push_back({y, x0, x0 + 1 + static_cast<int>(random() % (65535 - x0))});
    }
    const PackedSpans packed(spans);
    ASSERT_EQ(packed.size(), spans.size()) << "round " << round;
    std::vector<Span> read(packed.begin(), packed.end());
    ASSERT_EQ(read.size(), spans.size()) << "round " << round;
    for (std::size_t i = 0; i < spans.size(); ++i)
      ASSERT_TRUE(read[i].y == spans[i].y && read[i].x0 == spans[i].x0 && read[i].x1 == spans[i].x1)
          << "round " << round << ", span " << i;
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

// Strokes laid over runs must give, pixel for pixel, what painting their spans one after
// another gives, and writing a range must set it and name the pixels it changed.
TEST(Coverage, RunsHoldWhatStrokesPaint) {
  std::mt19937 random(1218);
  const int width = 70;
  const QRgb ground = qRgb(0, 0, 0);
  const QRgb colours[] = {qRgb(255, 255, 255), qRgb(0, 0, 255), qRgb(255, 255, 0),
                          qRgb(12, 34, 56)};
  for (int round = 0; round < 3000; ++round) {
    const int x0 = static_cast<int>(random() % width);
    const Range range{x0, x0 + 1 + static_cast<int>(random() % (width - x0))};
    std::vector<velmora::platform::Run> runs(1, {range.x1, ground});
    QImage painted(width, 1, QImage::Format_RGB32);
    painted.fill(ground);
    const int count = static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i) {
      const int from = static_cast<int>(random() % (width + 20)) - 10;
      const Stroke stroke{{0, from, from + static_cast<int>(random() % 30)},
                          colours[random() % 4],
                          random() % 2 == 0};
      ApplyStroke(runs, stroke);
      const Span inside{0, std::max(from, 0), std::min(stroke.span.x1, width)};
      if (inside.x0 >= inside.x1) continue;
      if (stroke.notXor)
        NotXorSpans(painted, std::span(&inside, 1), stroke.colour);
      else
        FillSpans(painted, std::span(&inside, 1), stroke.colour);
    }
    // Pixels of any colours, or, as a paint mostly finds them, those it paints but a few.
    QImage before(width, 1, QImage::Format_RGB32);
    if (round % 2 == 0) {
      for (int x = 0; x < width; ++x) before.setPixel(x, 0, colours[random() % 4]);
    } else {
      before = painted.copy();
      for (int flips = static_cast<int>(random() % 4); flips > 0; --flips)
        before.setPixel(static_cast<int>(random() % width), 0, colours[random() % 4]);
    }
    QImage written = before;
    std::vector<Span> changed;
    WriteRange(reinterpret_cast<QRgb*>(written.scanLine(0)), runs, 0, range, changed);
    ASSERT_LE(changed.size(), 1u);
    // The span named runs from the first pixel that changed to the last.
    if (!changed.empty()) {
      ASSERT_NE(before.pixel(changed[0].x0, 0), written.pixel(changed[0].x0, 0))
          << "round " << round;
      ASSERT_NE(before.pixel(changed[0].x1 - 1, 0), written.pixel(changed[0].x1 - 1, 0))
          << "round " << round;
    }
    for (int x = 0; x < width; ++x) {
      const bool inside = range.x0 <= x && x < range.x1;
      ASSERT_EQ(written.pixel(x, 0), (inside ? painted : before).pixel(x, 0))
          << "round " << round << " at " << x;
      if (inside && before.pixel(x, 0) != painted.pixel(x, 0)) {
        ASSERT_TRUE(changed.size() == 1 && changed[0].x0 <= x && x < changed[0].x1)
            << "round " << round << " at " << x;
      }
    }
  }
}

}  // namespace
