/*
 * Keeps a centred line of text as separately placed glyphs and a finished image, so that a new
 * text redraws just the boxes of glyphs that came, went or moved. Show has Lay place the glyphs,
 * compares them with the previous ones, has Redraw mend the image and returns the changed region;
 * Draw then copies the image. Lay relies on measured kerning of neighbouring characters,
 * remembered per font. Text that cannot be rebuilt glyph by glyph gets no image, and Draw returns
 * false for it.
 */
#include "GlyphCaption.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <optional>

namespace {

// A glyph's outline box grows by this much to take in antialiasing and hinting's shifts.
constexpr int kInkMargin = 1;

// Whether each character comes out as one glyph of its own, in its place, left to right:
// no shaping, bidirectional reordering, marks placed on others, controls or formatting.
bool PlainText(const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    if (c < 0x20 || (c >= 0x7f && c < 0xa0)) return false;
    switch (QChar::script(c)) {
      case QChar::Script_Common:
      case QChar::Script_Latin:
      case QChar::Script_Greek:
      case QChar::Script_Cyrillic:
        break;
      default:
        return false;
    }
    // Script alone is not enough: a zero-width space, for one, counts as Common but is a format
    // character.
    switch (QChar::category(c)) {
      case QChar::Mark_NonSpacing:
      case QChar::Mark_SpacingCombining:
      case QChar::Mark_Enclosing:
      case QChar::Other_Format:
      case QChar::Other_Surrogate:
      case QChar::Other_PrivateUse:
      case QChar::Other_NotAssigned:
        return false;
      default:
        break;
    }
    // Right-to-left characters end here, as does the paragraph separator U+2029, which passes both
    // checks above.
    switch (QChar::direction(c)) {
      case QChar::DirL:
      case QChar::DirEN:
      case QChar::DirES:
      case QChar::DirET:
      case QChar::DirCS:
      case QChar::DirWS:
      case QChar::DirON:
        break;
      default:
        return false;
    }
  }
  return true;
}

// As drawText lays out one line: trailing spaces count, the line starts at the top.
void LayOneLine(QTextLayout& layout) {
  QTextOption option;
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(0x01000000);
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
}

// Tells whether the layout fell back to another font, in which case its glyph indexes would mean
// nothing in this one.
bool SameFace(const QRawFont& a, const QRawFont& b) {
  return a.familyName() == b.familyName() && a.styleName() == b.styleName() &&
         a.pixelSize() == b.pixelSize();
}

}  // namespace

// Lays out one or two characters with Qt's shaper and returns how far the second sits from where
// the first's own advance would put it: an advance of 10 and a second glyph at 9 give -1. A single
// character gives 0 but passes the same checks. Nothing is returned if the shaper did more than
// that.
std::optional<qreal> GlyphCaption::PairKerning(const QString& s, const QFont& f,
                                               const QRawFont& raw) {
  QTextLayout layout(s, f);
  LayOneLine(layout);
  const QTextLine line = layout.lineAt(0);
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1 || !SameFace(runs.front().rawFont(), raw)) return std::nullopt;
  const QList<quint32> indexes = runs.front().glyphIndexes();
  // A ligature or other substitution shows up as indexes unlike the plain character lookup.
  if (indexes != raw.glyphIndexesForString(s)) return std::nullopt;
  const QList<QPointF> positions = runs.front().positions();
  const QList<QPointF> advances = raw.advancesForGlyphIndexes(indexes);
  const qreal ascent = line.ascent();
  if (positions.front() != QPointF(0, ascent)) return std::nullopt;
  if (std::any_of(advances.begin(), advances.end(), [](const QPointF& a) { return a.y() != 0; }))
    return std::nullopt;
  // Lay centres with these. A remembered pair does not come here again, so they last until a font
  // change empties the pairs and has them measured anew.
  ascent_ = ascent;
  descent_ = line.descent();
  const qreal kerning = indexes.size() == 2 ? positions[1].x() - advances[0].x() : 0;
  if (indexes.size() == 2 && positions[1].y() != ascent) return std::nullopt;
  // Only the first glyph's advance may move: the line ends at the last's own.
  if (line.horizontalAdvance() != positions.back().x() + advances.back().x()) return std::nullopt;
  return kerning;
}

std::optional<qreal> GlyphCaption::Kerning(char16_t before, char16_t c, const QFont& f,
                                           const QRawFont& raw) {
  // The earlier character fills the high half: A then V is 0x00410056. Zero there means the start
  // of the line, which no real pair can match as PlainText refuses U+0000.
  const quint32 key = quint32(before) << 16 | c;
  const auto known = pairs_.find(key);
  if (known != pairs_.end()) return known->second;
  QString pair;
  if (before != 0) pair += QChar(before);
  pair += QChar(c);
  // Refusals are remembered too, so a pair the shaper treats specially is laid out once per font.
  return pairs_[key] = PairKerning(pair, f, raw);
}

// Returns false where the line must be left to drawText. Empty text succeeds with no glyphs and
// leaves the font unset.
bool GlyphCaption::Lay(const QString& text, const Look& look, std::vector<Glyph>& glyphs,
                       QRawFont& font) {
  glyphs.clear();
  const QFont& f = look.font;
  if (text.isEmpty()) return true;
  if (look.scale != 1 || f.pixelSize() <= 0 || f.underline() || f.overline() || f.strikeOut() ||
      !PlainText(text))
    return false;
  if (!(f == pairsFont_)) {
    pairs_.clear();
    pairsFont_ = f;
  }
  font = QRawFont::fromFont(f);
  const QList<quint32> indexes = font.glyphIndexesForString(text);
  // A missing glyph would be another face's.
  if (!font.isValid() || indexes.size() != text.size() || indexes.contains(0)) return false;
  // The shaper's kerning moves a glyph by what its pair with the one before says; a pair it
  // does more to, substitutions for one, leaves the line to drawText.
  QList<QPointF> advances = font.advancesForGlyphIndexes(indexes);
  char16_t before = 0;
  // The first character is checked alone; each later one adds its kerning to the advance of the
  // glyph before it.
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    const std::optional<qreal> kerning = Kerning(before, c, f, font);
    if (!kerning) return false;
    if (i > 0) advances[i - 1].rx() += *kerning;
    before = c;
  }
  // With a width of 60, ascent 12 and descent 4 in an area of 100 by 20, the first glyph goes to x
  // 20 and baseline y 14.
  qreal width = 0;
  for (const QPointF& advance : advances) width += advance.x();
  if (width > look.area.width()) return false;
  // Centred on its advance and height.
  QPointF position((look.area.width() - width) / 2,
                   (look.area.height() - ascent_ - descent_) / 2 + ascent_);
  const QRect area(QPoint(0, 0), look.area);
  glyphs.reserve(indexes.size());
  for (qsizetype i = 0; i < indexes.size(); ++i) {
    const QRect ink = font.boundingRect(indexes[i])
                          .translated(position)
                          .toAlignedRect()
                          .adjusted(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin);
    glyphs.push_back({.index = indexes[i], .position = position, .ink = ink & area});
    position.rx() += advances[i].x();
  }
  return true;
}

QRegion GlyphCaption::Show(const QString& text, const Look& look) {
  if (shown_ && text == text_ && look == look_) return {};
  const QRect area(QPoint(0, 0), look.area);
  std::vector<Glyph> glyphs;
  QRawFont font;
  const bool cached = Lay(text, look, glyphs, font);
  QRegion changed;
  if (!cached || !cached_ || !(look == look_) || !(font == font_)) {
    changed = area;
  } else {
    // Run both ways: old glyphs without a match must be erased, new ones drawn, and a moved glyph
    // counts as both.
    const auto missingFrom = [](const std::vector<Glyph>& some, const std::vector<Glyph>& others,
                                QRegion& region) {
      for (const Glyph& g : some) {
        const bool kept = std::any_of(others.begin(), others.end(), [&](const Glyph& o) {
          return g.index == o.index && g.position == o.position;
        });
        if (!kept) region += g.ink;
      }
    };
    missingFrom(glyphs_, glyphs, changed);
    missingFrom(glyphs, glyphs_, changed);
  }
  // Redraw reads the look, glyphs and font from the members, so they are replaced before it runs,
  // but after the comparison that needs the old ones.
  shown_ = true;
  text_ = text;
  look_ = look;
  cached_ = cached;
  glyphs_ = std::move(glyphs);
  font_ = font;
  if (!cached_) {
    image_ = QImage();
    return changed;
  }
  if (image_.size() != look.area) image_ = QImage(look.area, QImage::Format_RGB32);
  Redraw(changed);
  return changed;
}

// Each rectangle is cleared, then every glyph reaching into it is drawn again under the clip.
// Neighbours that overlap it stay whole, and pixels outside are not blended twice.
void GlyphCaption::Redraw(const QRegion& region) {
  if (region.isEmpty() || image_.isNull()) return;
  QPainter painter(&image_);
  painter.setPen(look_.pen);
  QList<quint32> indexes;
  QList<QPointF> positions;
  for (const QRect& cell : region) {
    painter.setClipRect(cell);
    painter.fillRect(cell, look_.face);
    indexes.clear();
    positions.clear();
    // In the line's order, as drawText blends them where they overlap.
    for (const Glyph& g : glyphs_) {
      if (!g.ink.intersects(cell)) continue;
      indexes.push_back(g.index);
      positions.push_back(g.position);
    }
    if (indexes.isEmpty()) continue;
    QGlyphRun run;
    run.setRawFont(font_);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(0, 0), run);
  }
}

bool GlyphCaption::Draw(QPainter& painter, QPoint origin) const {
  if (!cached_) return false;
  if (!image_.isNull()) painter.drawImage(origin, image_);
  return true;
}
