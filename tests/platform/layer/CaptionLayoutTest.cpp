#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "CaptionLayout.h"

namespace {

QFont Face(int pixels, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// A caption on a panel's face, clipped to the place as the panel clips it.
QImage Drawn(const QFont& font, const QRect& place, const QString& caption, bool byLayout) {
  QImage image(200, 30, QImage::Format_RGB32);
  image.fill(Qt::lightGray);
  QPainter painter(&image);
  painter.setClipRect(place);
  painter.setFont(font);
  painter.setPen(Qt::black);
  if (byLayout) {
    CaptionLayout layout;
    layout.Set(caption, font);
    layout.Draw(painter, place);
  } else {
    painter.drawText(place, Qt::AlignCenter | Qt::TextSingleLine, caption);
  }
  return image;
}

// Laid out once, a caption must come out pixel for pixel as Qt's own centred single line:
// in several faces and sizes, in a place that holds it and one that cuts it, in scripts that
// run either way, with spaces, breaks and tabs where drawText turns them into spaces.
TEST(CaptionLayout, DrawsAsDrawTextDraws) {
  const QString captions[] = {
      QStringLiteral("venerdì 18 dicembre 2026 - 21:30:05"),
      QStringLiteral("Wednesday 30 September 2026 - 9:59:59"),
      QStringLiteral("orologiaio@example.org"),
      QStringLiteral(" spaced  out "),
      QStringLiteral("a\tb\nc\rd & e"),
      QStringLiteral("e\u0301te\u0301 Ærø ﬁn"),
      QStringLiteral("الجمعة 18 ديسمبر 2026 - 21:30:05"),
      QStringLiteral("יום שישי 18 דצמבר 2026"),
      QStringLiteral("2026年12月18日 星期五"),
      QStringLiteral("x"),
      QString(),
  };
  for (const QString& caption : captions)
    for (const int pixels : {8, 11, 14})
      for (const bool bold : {false, true})
        for (const QRect place : {QRect(8, 8, 184, 14), QRect(20, 4, 50, 12)}) {
          SCOPED_TRACE(caption.toStdString() + " at " + std::to_string(pixels) + " px" +
                       (bold ? " bold" : "") + " in " + std::to_string(place.width()));
          const QFont font = Face(pixels, bold);
          ASSERT_EQ(Drawn(font, place, caption, true), Drawn(font, place, caption, false));
        }
}

}  // namespace
