#include <gtest/gtest.h>

#include <QDateTime>
#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QWidget>
#include <vector>

#include "ControlWidgets.h"
#include "GlyphCaption.h"
#include "ShownFormFixture.h"

namespace {

const QString kFormat = QStringLiteral("dddd d MMMM yyyy - H:mm:ss");

// Captions one after the other, as a clock sets them: every day of 2026 at a few times of
// day, one- and two-digit hours, a second and the next.
std::vector<QString> YearOfDateLines(const QLocale& locale) {
  const QTime times[] = {QTime(0, 0, 0),  QTime(9, 5, 7),    QTime(9, 59, 59),
                         QTime(10, 0, 0), QTime(12, 34, 56), QTime(23, 59, 59)};
  std::vector<QString> lines;
  for (QDate day(2026, 1, 1); day.year() == 2026; day = day.addDays(1)) {
    for (const QTime& time : times)
      lines.push_back(locale.toString(QDateTime(day, time, Qt::UTC), kFormat));
  }
  return lines;
}

// Text that is no date line: markup, format letters, spaces, ligatures, kerning pairs,
// marks, other scripts and faces, controls, and a line wider than the panel.
const std::vector<QString> kOddCaptions = {
    QStringLiteral("<b>dddd</b> d mmmm &amp; yyyy"),
    QStringLiteral("dddd d mmmm yyyy - h:nn:ss"),
    QStringLiteral("%1 %s {0} \\n &&x"),
    QStringLiteral("  spaced  out  "),
    QStringLiteral("AVAT To Wa LT yy ff fi fl ffi"),
    QStringLiteral("cafe\u0301 nai\u0308ve"),
    QStringLiteral("\u05e9\u05dc\u05d5\u05dd 12:00"),
    QStringLiteral("\u0e27\u0e31\u0e19\u0e28\u0e38\u0e01\u0e23\u0e4c"),
    QStringLiteral("\u0936\u0941\u0915\u094d\u0930\u0935\u093e\u0930"),
    QStringLiteral("\u6728\u66dc\u65e5 12:00"),
    QStringLiteral("tab\there\nnew line"),
    QStringLiteral("Wednesday 30 September 2026 - 23:59:59 and far more than the panel holds"),
    QStringLiteral("?"),
    QString(),
};

// The clock's date panel: lowered inside a raised bevel, four pixels each.
class GlyphCaptionPanel : public ShownFormFixture {
 protected:
  GlyphCaptionPanel() {
    form->ClientWidth = 240;
    Place(*panel, 10, 40, 200, 28);
    panel->BevelInner = bvLowered;
    panel->BevelWidth = 4;
    Settle();
  }

  void UseFont(int pixels, bool italic) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setItalic(italic);
    panel->Widget()->setFont(font);
    Settle();
  }

  // The panel as Qt's own text drawing shows the caption: on the face inside the bevels,
  // centred and clipped there, in the pen of the panel's font.
  QImage DrawnByQt(const QImage& shown, const QString& text) const {
    QImage expected = shown;
    const int inset = 2 * panel->BevelWidth;
    const QRect inside =
        QRect(QPoint(0, 0), expected.size()).adjusted(inset, inset, -inset, -inset);
    QPainter painter(&expected);
    painter.fillRect(inside, QColor(0xc0, 0xc0, 0xc0));
    painter.setClipRect(inside);
    painter.setFont(panel->Widget()->font());
    painter.setPen(Qt::black);
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, text);
    return expected;
  }

  // Sets each caption after the one before and compares the whole panel with Qt's drawing.
  void ExpectDrawnAsQtDraws(const std::vector<QString>& captions) {
    for (const QString& caption : captions) {
      panel->Caption = caption.toStdString();
      const QImage shown = panel->Widget()->grab().toImage();
      ASSERT_EQ(shown, DrawnByQt(shown, caption)) << caption.toStdString();
    }
  }
};

TEST_F(GlyphCaptionPanel, AYearOfDateLinesInManyLocalesIsDrawnAsQtDrawsIt) {
  const char* const locales[] = {"it_IT", "en_US", "de_DE", "fi_FI", "fr_FR",
                                 "el_GR", "ru_RU", "ja_JP", "ar_EG"};
  struct Face {
    int pixels;
    bool italic;
  };
  for (const Face face : {Face{8, false}, Face{11, true}}) {
    UseFont(face.pixels, face.italic);
    for (const char* name : locales) {
      SCOPED_TRACE(testing::Message() << name << ' ' << face.pixels << " px");
      ExpectDrawnAsQtDraws(YearOfDateLines(QLocale(QString::fromLatin1(name))));
    }
    SCOPED_TRACE("odd captions");
    ExpectDrawnAsQtDraws(kOddCaptions);
    ExpectDrawnAsQtDraws(YearOfDateLines(QLocale(QLocale::Italian)));
  }
}

GlyphCaption::Look LookOf(int pixels) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixels);
  return {.font = font, .pen = Qt::black, .face = Qt::lightGray, .area = QSize(184, 12)};
}

// A second later only the glyphs that changed are drawn and handed on; text that the glyphs
// cannot promise, a new look and the first caption go whole.
TEST(GlyphCaption, ChangesOnlyTheCellsOfChangedGlyphs) {
  GlyphCaption caption;
  const QRect area(0, 0, 184, 12);
  const GlyphCaption::Look look = LookOf(8);
  EXPECT_EQ(caption.Show(QStringLiteral("venerdì 18 dicembre 2026 - 9:59:58"), look),
            QRegion(area));
  const QRegion second = caption.Show(QStringLiteral("venerdì 18 dicembre 2026 - 9:59:59"), look);
  EXPECT_FALSE(second.isEmpty());
  EXPECT_LT(second.boundingRect().width(), 16);
  EXPECT_GT(second.boundingRect().left(), area.width() / 2);
  EXPECT_TRUE(caption.Show(QStringLiteral("venerdì 18 dicembre 2026 - 9:59:59"), look).isEmpty());
  EXPECT_EQ(caption.Show(QStringLiteral("venerdì 18 dicembre 2026 - 9:59:59"), LookOf(9)),
            QRegion(area));

  QImage canvas(area.size(), QImage::Format_RGB32);
  QPainter painter(&canvas);
  EXPECT_TRUE(caption.Draw(painter, QPoint(0, 0)));
  for (const QString& whole :
       {QStringLiteral("الجمعة ١٨ ديسمبر ٢٠٢٦ - ٩:٥٩:٥٩"),
        QStringLiteral("2026年12月18日金曜日 - 9:59:59"), QStringLiteral("cafe\u0301 - 9:59:59"),
        QStringLiteral("Wednesday 30 September 2026 - 23:59:59 and more")}) {
    SCOPED_TRACE(whole.toStdString());
    EXPECT_EQ(caption.Show(whole, LookOf(9)), QRegion(area));
    EXPECT_FALSE(caption.Draw(painter, QPoint(0, 0)));
  }
  EXPECT_EQ(caption.Show(QStringLiteral("venerdì 18 dicembre 2026 - 9:59:59"), LookOf(9)),
            QRegion(area));
  EXPECT_TRUE(caption.Draw(painter, QPoint(0, 0)));
}

}  // namespace
