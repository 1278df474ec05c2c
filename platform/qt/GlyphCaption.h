#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <optional>
#include <unordered_map>
#include <vector>

// One line of text centred in an area, as QPainter::drawText(area, Qt::AlignCenter |
// Qt::TextSingleLine, text) draws it on the face colour, kept as an image. A new text draws
// again, from Qt's cached glyph images, only the cells whose glyphs or places changed. The
// glyphs and advances come from the face itself and each neighbour pair's kerning from Qt's
// shaper, asked once a pair, so a caption is not laid out anew. Text whose pixels that cannot
// promise (scripts that need shaping or run right to left, combining marks, a missing glyph,
// a pair the shaper does more to than kern, decorations, a line wider than the area) is left
// to drawText.
class GlyphCaption final {
 public:
  struct Look {
    QFont font;
    QColor pen;
    QColor face;
    QSize area;
    // Device pixels to a pixel of the area; glyphs are kept at one only.
    qreal scale = 1;
    friend bool operator==(const Look&, const Look&) = default;
  };

  // Makes the caption show text in that look. Returns the part of the area whose pixels
  // changed: all of it when the look changed or the text is left to drawText.
  QRegion Show(const QString& text, const Look& look);
  // Draws the caption with the area's top left corner at origin; false, drawing nothing,
  // when the text is left to drawText.
  bool Draw(QPainter& painter, QPoint origin) const;

 private:
  struct Glyph {
    quint32 index = 0;
    QPointF position;
    // Every pixel the glyph may touch, antialiasing and hinting included.
    QRect ink;
  };

  // The glyphs as drawText places them, or false when it cannot be promised.
  bool Lay(const QString& text, const Look& look, std::vector<Glyph>& glyphs, QRawFont& font);
  // What kerning adds to the advance of before (0 at the line's start) when c follows it,
  // or nothing when the shaper does more to the pair.
  std::optional<qreal> Kerning(char16_t before, char16_t c, const QFont& f, const QRawFont& raw);
  // The same for the one or two characters of s, laid out as drawText does; notes the
  // line's ascent and descent.
  std::optional<qreal> PairKerning(const QString& s, const QFont& f, const QRawFont& raw);
  // Draws the glyphs again inside each rectangle of the region, on the face.
  void Redraw(const QRegion& region);

  Look look_;
  QString text_;
  bool shown_ = false;
  bool cached_ = false;
  std::vector<Glyph> glyphs_;
  QRawFont font_;
  QImage image_;
  // What the shaper does to neighbours, found once a pair for pairsFont_.
  std::unordered_map<quint32, std::optional<qreal>> pairs_;
  QFont pairsFont_;
  qreal ascent_ = 0;
  qreal descent_ = 0;
};
