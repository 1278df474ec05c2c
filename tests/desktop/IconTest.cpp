#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <utility>

#include "qt/IconFile.h"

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
