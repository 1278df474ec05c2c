#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>

#include "IconFile.h"

using velmora::platform::IconFromFile;

namespace {

struct IconCase {
  const char* name;
  const char* path;
};

void PrintTo(const IconCase& icon, std::ostream* out) { *out << icon.path; }

// The icons as the executable carries them.
constexpr IconCase kIcons[] = {{"MAINICON", ":/velmora/MAINICON.xpm"},
                               {"FormIcon", ":/velmora/FormIcon.xpm"}};

class IconTest : public testing::TestWithParam<IconCase> {
 protected:
  QImage Load() const {
    QImage icon(QString::fromLatin1(GetParam().path));
    return icon.convertToFormat(QImage::Format_ARGB32);
  }
};

TEST_P(IconTest, IsA32By32SixteenColourPictureWithAOneBitMask) {
  const QImage icon = Load();
  ASSERT_FALSE(icon.isNull()) << GetParam().path;
  EXPECT_EQ(icon.width(), 32);
  EXPECT_EQ(icon.height(), 32);
  QSet<QRgb> colours;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      const QRgb pixel = icon.pixel(x, y);
      ASSERT_TRUE(qAlpha(pixel) == 0 || qAlpha(pixel) == 255) << "at " << x << "," << y;
      if (qAlpha(pixel) == 255) colours.insert(pixel);
    }
  }
  EXPECT_LE(colours.size(), 16);
}

TEST_P(IconTest, HasTransparentCorners) {
  const QImage icon = Load();
  ASSERT_FALSE(icon.isNull());
  const int last = icon.width() - 1;
  for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
    EXPECT_EQ(qAlpha(icon.pixel(x, y)), 0) << "corner " << x << "," << y;
  }
}

// The window's icon is read by the program's own reader: the same pixels as Qt's.
TEST_P(IconTest, ReadsAsAnIconToTheSamePixelsAsQtReadsIt) {
  const QString path = QString::fromLatin1(GetParam().path);
  const QImage read =
      IconFromFile(path).pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(read, Load());
}

INSTANTIATE_TEST_SUITE_P(Resources, IconTest, testing::ValuesIn(kIcons),
                         [](const testing::TestParamInfo<IconCase>& info) {
                           return std::string(info.param.name);
                         });

bool IsRed(QRgb pixel) {
  return qAlpha(pixel) == 255 && qRed(pixel) >= 200 && qGreen(pixel) < 64 && qBlue(pixel) < 64;
}

// Red as it shows where a thin line covers part of a pixel: well above the other two.
bool IsReddish(QRgb pixel) {
  return qAlpha(pixel) > 128 && qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel)) >= 120;
}

bool IsOpaqueWhite(QRgb pixel) {
  return qAlpha(pixel) == 255 && qRed(pixel) >= 230 && qGreen(pixel) >= 230 && qBlue(pixel) >= 230;
}

bool IsOpaqueBlack(QRgb pixel) {
  return qAlpha(pixel) >= 200 && qRed(pixel) < 64 && qGreen(pixel) < 64 && qBlue(pixel) < 64;
}

TEST(MainIconTest, IsAWhiteDialInAThickBlackRimWithARedSecondHand) {
  const QImage icon = QImage(":/velmora/MAINICON.xpm").convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(icon.isNull());
  bool hasRed = false;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) hasRed = hasRed || IsRed(icon.pixel(x, y));
  }
  EXPECT_TRUE(hasRed);

  // Along the middle row from the left edge: ground, then at least two black pixels of rim,
  // then the white dial.
  const int y = icon.height() / 2;
  int x = 0;
  while (x < icon.width() && qAlpha(icon.pixel(x, y)) == 0) ++x;
  const int rimStart = x;
  while (x < icon.width() && icon.pixel(x, y) == qRgb(0, 0, 0)) ++x;
  EXPECT_GE(x - rimStart, 2) << "rim";
  while (x < icon.width() && icon.pixel(x, y) != qRgb(255, 255, 255)) ++x;
  EXPECT_LT(x, icon.width() / 2) << "no white dial inside the rim";
}

// An icon's drawing as rendered at one size in the build tree.
QImage Rendering(const char* icon, int size) {
  const QString path = QStringLiteral(VELMORA_ICON_RENDERINGS "/%1/%2.png").arg(icon).arg(size);
  return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// The application icon as the icon theme gets it, rendered from its one drawing at each size.
QImage ThemeIcon(int size) { return Rendering("MAINICON", size); }

class ThemeIconTest : public testing::TestWithParam<int> {};

TEST_P(ThemeIconTest, IsTheWhiteDialInItsBlackRimWithARedSecondHand) {
  const int size = GetParam();
  const QImage icon = ThemeIcon(size);
  ASSERT_FALSE(icon.isNull()) << size;
  ASSERT_EQ(icon.size(), QSize(size, size));
  const int last = size - 1;
  for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
    EXPECT_EQ(qAlpha(icon.pixel(x, y)), 0) << "corner " << x << "," << y;
  }
  // The rim at the middle of the left and right edges; the dial's white between the
  // four and five o'clock marks.
  EXPECT_TRUE(IsOpaqueBlack(icon.pixel(size * 55 / 1000, size / 2)));
  EXPECT_TRUE(IsOpaqueBlack(icon.pixel(last - size * 55 / 1000, size / 2)));
  EXPECT_TRUE(IsOpaqueWhite(icon.pixel(size * 7 / 10, size * 7 / 10)));
  bool hasRed = false;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) hasRed = hasRed || IsReddish(icon.pixel(x, y));
  }
  EXPECT_TRUE(hasRed);
}

// The hands at ten past ten stand out black from the dial at every size: along each, from
// the hub out to its tip, the pixels on the hand's line, or the one beside it across the
// hand, are as black as the rim.
TEST_P(ThemeIconTest, ItsHandsShowBlackOnTheDial) {
  const int size = GetParam();
  const QImage icon = ThemeIcon(size);
  ASSERT_FALSE(icon.isNull()) << size;
  const double centre = size / 2.0;
  struct Hand {
    const char* name;
    double degrees;
    double reach;
  };
  for (const Hand& hand : {Hand{"hour", 305, 0.22}, Hand{"minute", 60, 0.3}}) {
    const double angle = hand.degrees * M_PI / 180;
    const double dx = std::sin(angle);
    const double dy = -std::cos(angle);
    // Across the hand: the neighbour to its side on the axis it runs less along.
    const bool upright = std::abs(dy) > std::abs(dx);
    int points = 0;
    int black = 0;
    for (double r = 0.14 * size; r <= hand.reach * size; r += 0.5) {
      const int x = static_cast<int>(std::floor(centre + r * dx));
      const int y = static_cast<int>(std::floor(centre + r * dy));
      bool shown = false;
      for (const int k : {0, -1, 1})
        shown = shown || IsOpaqueBlack(icon.pixel(upright ? x + k : x, upright ? y : y + k));
      ++points;
      black += shown;
    }
    EXPECT_GE(black, points * 9 / 10) << hand.name << " hand: " << black << " of " << points;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThemeIconTest, testing::Values(16, 24, 32, 48, 64, 128, 256));

enum class Tone { Ground, Dark, Light, Red, Between };

Tone ToneOf(QRgb pixel) {
  if (qAlpha(pixel) < 128) return Tone::Ground;
  if (qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel)) >= 100) return Tone::Red;
  const int grey = qGray(pixel);
  if (grey < 96) return Tone::Dark;
  if (grey > 192) return Tone::Light;
  return Tone::Between;
}

// The share of pixels, where both show a clear tone, on which two 32-pixel pictures agree.
double ToneAgreement(const QImage& a, const QImage& b) {
  int compared = 0;
  int agreed = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const Tone first = ToneOf(a.pixel(x, y));
      const Tone second = ToneOf(b.pixel(x, y));
      if (first == Tone::Between || second == Tone::Between) continue;
      ++compared;
      agreed += first == second;
    }
  }
  return compared ? static_cast<double>(agreed) / compared : 0;
}

// Each drawing is the picture of its XPM, and the measure tells the other picture apart.
TEST(IconDrawingTest, EachIsThePictureOfItsResourceIcon) {
  const QImage mainIcon = QImage(":/velmora/MAINICON.xpm").convertToFormat(QImage::Format_ARGB32);
  const QImage formIcon = QImage(":/velmora/FormIcon.xpm").convertToFormat(QImage::Format_ARGB32);
  const QImage mainDrawing = Rendering("MAINICON", 32);
  const QImage formDrawing = Rendering("FormIcon", 32);
  ASSERT_EQ(mainDrawing.size(), mainIcon.size());
  ASSERT_EQ(formDrawing.size(), formIcon.size());
  EXPECT_GE(ToneAgreement(mainDrawing, mainIcon), 0.95);
  EXPECT_GE(ToneAgreement(formDrawing, formIcon), 0.95);
  EXPECT_LT(ToneAgreement(mainDrawing, formIcon), 0.7);
  EXPECT_LT(ToneAgreement(formDrawing, mainIcon), 0.7);
}

// A window is offered the XPM itself at 32 pixels and its drawing's renderings beside it.
TEST_P(IconTest, IsOfferedToTheWindowWithTheOtherSizesOfItsDrawing) {
  const QIcon icon = IconFromFile(QString::fromLatin1(GetParam().path));
  const QList<QSize> sizes = icon.availableSizes();
  for (const int size : {16, 24, 32, 48, 64, 128}) {
    EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
  }
  EXPECT_EQ(sizes.size(), 6);
  EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32), Load());
  EXPECT_EQ(icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32),
            Rendering(GetParam().name, 64));
}

// What a title bar shows is read at once, the larger sizes later.
TEST_P(IconTest, LeavesOutTheSizesAboveTheLargestAskedFor) {
  const QIcon icon = IconFromFile(QString::fromLatin1(GetParam().path), 32);
  QList<QSize> sizes = icon.availableSizes();
  std::sort(sizes.begin(), sizes.end(),
            [](const QSize& l, const QSize& r) { return l.width() < r.width(); });
  EXPECT_EQ(sizes, (QList<QSize>{QSize(16, 16), QSize(24, 24), QSize(32, 32)}));
}

TEST(WindowIconTest, AnIconWithoutOtherSizesHasItsOne) {
  const QIcon icon = IconFromFile(QStringLiteral(":/velmora/MAINICON/16.png"));
  EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
}

}  // namespace

// Comments between the strings are passed over, and a string with an escape is left to
// Qt's reader: either way the pixels are Qt's.
TEST(IconFileTest, ReadsCommentsAndEscapesAsQtDoes) {
  const char* const kFiles[] = {
      "/* XPM */\n/* two by two */\nstatic char *x[] = {\n\"2 2 2 1\",\n"
      "\"  c None\",\n\". c #FF0000\",\n/* rows */\n\" .\",\n\". \"};\n",
      "/* XPM */\nstatic char *x[] = {\n\"2 1 2 1\",\n\"a c #00FF00\",\n"
      "\"\\\\ c #0000FF\",\n\"a\\\\\"};\n",
  };
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  int n = 0;
  for (const char* text : kFiles) {
    const QString path = directory.filePath(QStringLiteral("icon%1.xpm").arg(n++));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(expected.isNull()) << text;
    const QImage read =
        IconFromFile(path).pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(read, expected) << text;
  }
}
