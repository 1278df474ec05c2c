#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <memory>

class QPainter;

// A caption laid out once, the way QPainter::drawText lays out a centred single line, so that
// drawing it again costs no new layout, and a new caption can tell which part of the place
// it changes: most seconds only the time at the end of the date line does.
class CaptionLayout final {
 public:
  void Set(const QString& text, const QFont& font);
  const QString& Text() const { return text_; }
  // As drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text) draws it.
  void Draw(QPainter& painter, const QRect& rect) const;
  // The part of the rectangle where this caption, centred in it, may show otherwise than the
  // other one did.
  QRect ChangedFrom(const CaptionLayout& other, const QRect& rect) const;

 private:
  QPointF Origin(const QRect& rect) const;

  QString text_;
  QFont font_;
  std::unique_ptr<QTextLayout> layout_;
  qreal height_ = 0;
  qreal advance_ = 0;
  // How far left of its place a glyph may reach.
  qreal overhang_ = 0;
};
