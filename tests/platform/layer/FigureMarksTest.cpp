#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "CanvasFigure.h"
#include "FigurePainting.h"
#include "FormPicture.h"

using velmora::platform::CanvasFigure;
using velmora::platform::FigureMarks;
using velmora::platform::FormPicture;

namespace {

constexpr QRect kPicture(0, 0, 120, 100);

// A ground where every pixel differs from its neighbours, so that a pixel drawn or flipped in
// the wrong place shows.
QImage Ground() {
  QImage ground(kPicture.size(), QImage::Format_RGB32);
  for (int y = 0; y < ground.height(); ++y)
    for (int x = 0; x < ground.width(); ++x)
      ground.setPixel(x, y, qRgb(x * 2, y * 2, (x * 7 + y * 13) % 256));
  return ground;
}

// The figure as Qt's painter draws it straight on the image, clipped to the region: copied,
// or in not-xor mode with Qt's own NOT(source XOR destination). An ellipse's inside is
// filled first and its outline stroked over it, each in the pen's mode.
void QtDraws(QImage& image, const QRegion& region, const CanvasFigure& figure) {
  QPainter painter(&image);
  painter.setClipRegion(region);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setCompositionMode(figure.pen.Mode == pmNotXor
                                 ? QPainter::RasterOp_NotSourceXorDestination
                                 : QPainter::CompositionMode_Source);
  const auto colour = [](TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); };
  const QPen pen(colour(figure.pen.Color), figure.pen.Width, Qt::SolidLine, Qt::RoundCap,
                 Qt::RoundJoin);
  if (figure.kind == CanvasFigure::Kind::Line) {
    painter.setPen(pen);
    painter.drawLine(figure.a.x, figure.a.y, figure.b.x, figure.b.y);
    return;
  }
  const QRectF box(figure.a.x, figure.a.y, figure.b.x - figure.a.x, figure.b.y - figure.a.y);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour(figure.brush));
  painter.drawEllipse(box);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(box);
}

// The colours only: Qt's raster operations leave an RGB32 pixel's unused byte as they like.
int DifferingPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      differing += (a.pixel(x, y) & RGB_MASK) != (b.pixel(x, y) & RGB_MASK);
  return differing;
}

std::vector<CanvasFigure> Figures() {
  const TPoint lines[][2] = {
      {{10, 20}, {100, 20}}, {{60, 5}, {60, 95}},  {{15, 10}, {95, 90}},   {{100, 12}, {8, 40}},
      {{40, 90}, {52, 3}},   {{70, 50}, {70, 50}}, {{-30, 50}, {150, 60}},
  };
  const TRect boxes[] = {{30, 30, 80, 70}, {52, 48, 60, 56}, {20, 50, 100, 50}, {90, 80, 40, 30}};
  std::vector<CanvasFigure> figures;
  for (TPenMode mode : {pmCopy, pmNotXor})
    for (int width : {0, 1, 2, 4, 10}) {
      const TPen pen{width, clYellow, mode};
      for (const auto& l : lines) figures.push_back(CanvasFigure::LineOf(l[0], l[1], pen));
      for (const TRect& box : boxes) {
        // A flat box's outline passes its pixels twice, and Qt's raster operation flips them
        // twice; the picture flips what a figure marks once, as it always has.
        if (mode == pmNotXor && width <= 1 && box.Top == box.Bottom) continue;
        figures.push_back(CanvasFigure::EllipseOf(box, pen, TBrush{clBlue}));
      }
    }
  return figures;
}

TEST(FigureMarks, DrawTheFigureAsQtsPainterDoesWithinTheRegion) {
  // Two strips across everything, one of them in two parts: the figures are cut by them.
  const QRegion region = QRegion(0, 25, 120, 30) + QRegion(35, 0, 20, 100) + QRegion(0, 80, 50, 10);
  for (const CanvasFigure& figure : Figures()) {
    SCOPED_TRACE(testing::Message()
                 << (figure.kind == CanvasFigure::Kind::Line ? "line " : "ellipse ") << figure.a.x
                 << "," << figure.a.y << " " << figure.b.x << "," << figure.b.y << " width "
                 << figure.pen.Width << (figure.pen.Mode == pmNotXor ? " not-xor" : " copy"));
    QImage expected = Ground();
    QtDraws(expected, region, figure);
    QImage drawn = Ground();
    FigureMarks(figure, kPicture).Paint(drawn, region);
    EXPECT_EQ(DifferingPixels(drawn, expected), 0);
  }
}

TEST(FigureMarks, FiguresDrawnOnceMoreThanTheMarksKeptAreTakenOffAgain) {
  // Far more figures than the marks kept for a picture this small: those of the first ones
  // are made again to take them off, and must be what they were.
  FormPicture picture([](const QRegion&) {});
  picture.Resize(kPicture.width(), kPicture.height(), clBlack, 1);
  velmora::platform::DrawingSurface& surface = picture.WindowSurface(QRegion(kPicture));
  const TPen pen{3, clYellow, pmNotXor};
  std::vector<std::pair<TPoint, TPoint>> drawn;
  for (int i = 0; i < 120; ++i) drawn.push_back({{i % 97, 0}, {119 - i % 89, 99 - i % 7}});
  QImage ground(kPicture.size(), QImage::Format_RGB32);
  ground.fill(Qt::black);
  for (const auto& [from, to] : drawn) surface.Line(from, to, pen);
  ASSERT_GT(DifferingPixels(picture.Pixels(), ground), 0);
  for (auto l = drawn.rbegin(); l != drawn.rend(); ++l) surface.Line(l->first, l->second, pen);
  EXPECT_EQ(DifferingPixels(picture.Pixels(), ground), 0);
}

}  // namespace
