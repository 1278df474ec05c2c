#include "CaptionLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>
#include <algorithm>
#include <cmath>

namespace {

// Text that runs right to left may be reordered as a whole by a change at its end.
bool AnyRightToLeft(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    switch (c.direction()) {
      case QChar::DirR:
      case QChar::DirAL:
      case QChar::DirAN:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirRLI:
        return true;
      default:
        return false;
    }
  });
}

// A line as wide as drawText allows an unwrapped one.
constexpr qreal kUnwrappedWidth = 0x01000000;
// Antialiasing reaches a pixel past a glyph's outline.
constexpr qreal kAntialiasing = 2;

}  // namespace

void CaptionLayout::Set(const QString& text, const QFont& font) {
  text_ = text;
  font_ = font;
  layout_.reset();
  if (text.isEmpty()) return;
  // A single line: breaks and tabs are spaces.
  QString line = text;
  for (QChar& c : line)
    if (c == u'\n' || c == u'\r' || c == u'\t') c = u' ';
  layout_ = std::make_unique<QTextLayout>(line, font);
  layout_->setCacheEnabled(true);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout_->setTextOption(option);
  layout_->beginLayout();
  QTextLine only = layout_->createLine();
  only.setLineWidth(kUnwrappedWidth);
  only.setPosition(QPointF(0, 0));
  layout_->endLayout();
  height_ = only.ascent() + only.descent();
  advance_ = only.horizontalAdvance();
  overhang_ = std::max<qreal>(0, -QFontMetricsF(font).minLeftBearing()) + kAntialiasing;
}

QPointF CaptionLayout::Origin(const QRect& rect) const {
  return {rect.x() + (rect.width() - advance_) / 2, rect.y() + (rect.height() - height_) / 2};
}

void CaptionLayout::Draw(QPainter& painter, const QRect& rect) const {
  if (layout_) layout_->lineAt(0).draw(&painter, Origin(rect));
}

QRect CaptionLayout::ChangedFrom(const CaptionLayout& other, const QRect& rect) const {
  if (text_ == other.text_ && font_ == other.font_) return {};
  if (!layout_ || !other.layout_ || font_ != other.font_ || advance_ != other.advance_ ||
      height_ != other.height_ || AnyRightToLeft(text_) || AnyRightToLeft(other.text_))
    return rect;
  // Both start at the same place. What comes before the last space ahead of the first
  // difference is the same glyphs at the same places: a glyph's shape depends on its
  // neighbours only within a word.
  const auto differs =
      std::mismatch(text_.begin(), text_.end(), other.text_.begin(), other.text_.end());
  int same = static_cast<int>(differs.first - text_.begin());
  while (same > 0 && text_[same - 1] != u' ') --same;
  int mine = same, theirs = same;
  const qreal from =
      std::min(layout_->lineAt(0).cursorToX(&mine), other.layout_->lineAt(0).cursorToX(&theirs));
  const int left = static_cast<int>(std::floor(Origin(rect).x() + from - overhang_));
  return QRect(QPoint(left, rect.top()), rect.bottomRight()) & rect;
}
