// The clock at the scale the process runs at (QT_SCALE_FACTOR; CTest runs this at 1, 1.5
// and 2, and on two screens of scales 1 and 2): the client area and the dial's geometry are
// the 96-dpi ones at every scale; at a whole scale the pixels are the device's, each figure
// the 1x figure drawn that much larger.
#include <QtGui/qpa/qplatformnativeinterface.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegion>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "ClippedSurface.h"
#include "ClockFixture.h"
#include "FigurePainting.h"

namespace {

int WholeScale(qreal ratio) { return std::floor(ratio) == ratio ? static_cast<int>(ratio) : 1; }

int WholeScale(const QScreen& screen) { return WholeScale(screen.devicePixelRatio()); }

// Gives the offscreen platform's screen `name` another logical resolution while the program
// runs, as a desktop's new scale does; Qt's scaling follows it. False where the platform has
// no such setting.
bool SetLogicalDpi(const QString& name, int dpi) {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (native == nullptr) return false;
  using Get = QJsonObject (*)(QPlatformNativeInterface*);
  using Set = void (*)(const QJsonObject&, QPlatformNativeInterface*);
  const auto get = reinterpret_cast<Get>(native->nativeResourceForIntegration("configuration"));
  const auto set = reinterpret_cast<Set>(native->nativeResourceForIntegration("setConfiguration"));
  if (get == nullptr || set == nullptr) return false;
  QJsonObject configuration = get(native);
  QJsonArray screens = configuration[QStringLiteral("screens")].toArray();
  for (qsizetype i = 0; i < screens.size(); ++i) {
    QJsonObject screen = screens[i].toObject();
    if (screen[QStringLiteral("name")].toString() != name) continue;
    screen[QStringLiteral("logicalDpi")] = dpi;
    screens[i] = screen;
    configuration[QStringLiteral("screens")] = screens;
    set(configuration, native);
    QCoreApplication::processEvents();
    return true;
  }
  return false;
}

// How the device pixels, `scale` to a logical one, show the 1x picture.
struct Likeness {
  // Logical pixels that lie, with their neighbours, inside one figure or the ground at 1x,
  // and whose device pixels are not all of its colour.
  int differing = 0;
  // Logical pixels whose device pixels are not all of one colour.
  int partly = 0;
};

Likeness Compare(const QImage& logical, const QImage& device, int scale) {
  Likeness likeness;
  for (int y = 0; y < logical.height(); ++y)
    for (int x = 0; x < logical.width(); ++x) {
      const QRgb colour = logical.pixel(x, y);
      bool uniform = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          uniform &= !logical.valid(x + dx, y + dy) || logical.pixel(x + dx, y + dy) == colour;
      bool same = true;
      bool mixed = false;
      for (int j = 0; j < scale; ++j)
        for (int i = 0; i < scale; ++i) {
          const QRgb shown = device.pixel(x * scale + i, y * scale + j);
          same &= shown == colour;
          mixed |= shown != device.pixel(x * scale, y * scale);
        }
      likeness.differing += uniform && !same;
      likeness.partly += mixed;
    }
  return likeness;
}

class ScaledPictureTest : public ClockFixture {
 protected:
  void SetUp() override {
    ClockFixture::SetUp();
    loop.ServeDue();
    wholeScale = WholeScale(*QGuiApplication::primaryScreen());
  }

  void Timer1EventAt(TDateTime time) {
    loop.SetLocalTime(time);
    Form1->Timer1->Fire();
  }

  // The last full paint's figures drawn at 1x on the ground, clipped as the form clips them.
  QImage LogicalPicture() {
    const std::vector<RecordingSurface::Figure> figures = PaintNow();
    QImage picture(Form1->ClientWidth, Form1->ClientHeight, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QRegion clip(picture.rect());
    for (const TControl* control : Form1->Controls()) {
      if (!control->Visible) continue;
      const TRect r = control->BoundsRect();
      clip -= QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    }
    velmora::platform::ClippedSurface surface(
        clip, [&](const velmora::platform::CanvasFigure& figure, const QRegion& touched) {
          velmora::platform::FigureMarks(figure, picture.rect()).Paint(picture, touched);
        });
    for (const RecordingSurface::Figure& f : figures) {
      if (f.kind == RecordingSurface::Figure::Kind::Line)
        surface.Line(f.from, f.to, f.pen);
      else
        surface.Ellipse(f.box, f.pen, f.brush);
    }
    return picture;
  }

  int wholeScale = 1;
};

TEST_F(ScaledPictureTest, TheClientAreaAndTheDialAreThoseOf96Dpi) {
  EXPECT_EQ(Form1->ClientWidth, 371);
  EXPECT_EQ(Form1->ClientHeight, 370);
  EXPECT_EQ(HostOf(*Form1).size(), QSize(371, 370));
  // The mark at six o'clock, centred on (185, 360) with its half-size of 4: radius 175.
  const std::vector<RecordingSurface::Figure> marks = [&] {
    PaintNow();
    return recording.Ellipses();
  }();
  ASSERT_EQ(marks.size(), 12u);
  EXPECT_EQ(marks[9].box, (TRect{181, 356, 189, 364}));
  EXPECT_EQ(Pixels().size(), QSize(371, 370) * wholeScale);
}

// Where a logical pixel and its neighbours are all of one colour at 1x, every device pixel of
// it has that colour; along the figures' edges the device pixels follow the larger figure,
// so some logical pixels come out partly covered: sharper than the 1x picture doubled.
TEST_F(ScaledPictureTest, EachFigureIsThe1xFigureDrawnLarger) {
  Form1->Invalidate();
  loop.ServeDue();
  const QImage logical = LogicalPicture();
  const Likeness likeness = Compare(logical, Pixels(), wholeScale);
  EXPECT_EQ(likeness.differing, 0);
  if (wholeScale == 1)
    EXPECT_EQ(Pixels(), logical);
  else
    EXPECT_GT(likeness.partly, 200) << "the 1x picture, only doubled";
}

// At the scale Qt paints the window at there: up to Qt 6.5 a widget's is its screen's, from
// 6.6 on its window's, which on the offscreen platform stays 1 on a screen of ratio 2.
TEST_F(ScaledPictureTest, OnAScreenOfAnotherScaleThePictureIsDrawnAtThatScale) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.size() < 2) GTEST_SKIP() << "one screen";
  Form1->Show();
  loop.ServeDue();
  QWindow* window = HostOf(*Form1).windowHandle();
  ASSERT_NE(window, nullptr);
  for (QScreen* screen : {screens[1], screens[0], screens[1]}) {
    SCOPED_TRACE(screen->name().toStdString());
    window->setScreen(screen);
    loop.ServeDue();
    const int scale = WholeScale(HostOf(*Form1).devicePixelRatioF());
    ASSERT_EQ(Pixels().size(), QSize(371, 370) * scale);
    const QImage logical = LogicalPicture();
    EXPECT_EQ(Compare(logical, Pixels(), scale).differing, 0);
  }
}

// The screen the window is on takes another scale while the clock runs, and back. Qt 6.4
// keeps the window's logical size; 6.8 on the offscreen platform keeps its device pixels, so
// the client area takes the new scale's share of them: the picture is the client area's.
TEST_F(ScaledPictureTest, WhenItsScreenTakesAnotherScaleThePictureFollows) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen") ||
      QGuiApplication::primaryScreen()->devicePixelRatio() != 1)
    GTEST_SKIP() << "needs the offscreen platform at scale 1";
  Form1->Show();
  loop.ServeDue();
  const QString screen = HostOf(*Form1).windowHandle()->screen()->name();
  for (const auto& [dpi, scale] : {std::pair{192, 2}, {96, 1}, {288, 3}, {96, 1}}) {
    SCOPED_TRACE(dpi);
    ASSERT_TRUE(SetLogicalDpi(screen, dpi)) << "the platform has no such setting";
    loop.ServeDue();
    ASSERT_EQ(HostOf(*Form1).devicePixelRatioF(), scale) << "Qt did not take the new scale";
    ASSERT_EQ(Pixels().size(), QSize(Form1->ClientWidth, Form1->ClientHeight) * scale);
    EXPECT_EQ(Compare(LogicalPicture(), Pixels(), scale).differing, 0);
  }
}

TEST_F(ScaledPictureTest, SecondHandUpdatesLeaveWhatAFullPaintGives) {
  // 10:15 puts the minute hand along the 15-second hand, over the mark at three; the border
  // crosses the hand further on.
  for (int s = 14; s <= 17; ++s) Timer1EventAt(LocalDateTime(2024, 3, 16, 10, 15, s));
  const QImage updated = Pixels().copy();
  Form1->Repaint();
  EXPECT_EQ(updated, Pixels()) << "the updates left traces a full paint does not have";
  // Drawn twice, the not-xor hand leaves the device pixels as they were.
  const QImage before = Pixels().copy();
  Timer1EventAt(LocalDateTime(2024, 3, 16, 10, 15, 17, 500));
  EXPECT_EQ(Pixels(), before);
}

}  // namespace
