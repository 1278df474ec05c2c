#include "ControlWidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "FormHost.h"
#include "QtColour.h"

namespace velmora::platform {

template <class Widget, class Peer>
void ControlCarrier<Widget, Peer>::SetParent(FormWindow* window) {
  Widget::setParent(window ? &HostOf(*window) : nullptr);
}

template class ControlCarrier<QPushButton, ButtonPeer>;
template class ControlCarrier<QWidget, PanelPeer>;

QFont ToQFont(const TFont& font) {
  // The classic sans-serif bitmap face maps to the sans-serif face every desktop has.
  QFont f(font.Name == "MS Sans Serif" ? QStringLiteral("DejaVu Sans")
                                       : QString::fromStdString(font.Name));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(qMax(1, font.Height < 0 ? -font.Height : font.Height));
  f.setBold(font.Style & fsBold);
  f.setItalic(font.Style & fsItalic);
  f.setUnderline(font.Style & fsUnderline);
  f.setStrikeOut(font.Style & fsStrikeOut);
  return f;
}

ButtonWidget::ButtonWidget(std::function<void()> clicked) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [clicked = std::move(clicked)] { clicked(); });
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void ButtonWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange)
    setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
  QPushButton::changeEvent(event);
}

PanelWidget::PanelWidget(const TPanel& panel) : panel_(panel) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void PanelWidget::SetCaption(const String& caption) {
  const QString text = QString::fromStdString(caption);
  if (text == text_) return;
  text_ = text;
  // A screen reader reads the panel by its name.
  setAccessibleName(text_);
  // The bevels stay as they are: only the caption's place is drawn again, and handed to the
  // screen.
  update(Inside());
}

namespace {

// One bevel of the given width: the lit colour on the top and left edges, the shaded one on
// the bottom and right. Returns the rectangle inside it.
QRect DrawBevel(QPainter& painter, QRect r, TPanelBevel bevel, int width) {
  if (bevel == bvNone) return r;
  const QColor lit = ToQColor(bevel == bvRaised ? clBtnHighlight : clBtnShadow);
  const QColor shaded = ToQColor(bevel == bvRaised ? clBtnShadow : clBtnHighlight);
  for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
    painter.fillRect(r.left(), r.top(), r.width(), 1, lit);
    painter.fillRect(r.left(), r.top(), 1, r.height(), lit);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, shaded);
    painter.fillRect(r.right(), r.top(), 1, r.height(), shaded);
    r.adjust(1, 1, -1, -1);
  }
  return r;
}

// The rectangle inside one bevel of the given width, as DrawBevel leaves it.
QRect InsideBevel(QRect r, TPanelBevel bevel, int width) {
  if (bevel == bvNone) return r;
  for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) r.adjust(1, 1, -1, -1);
  return r;
}

}  // namespace

QRect PanelWidget::Inside() const {
  return InsideBevel(InsideBevel(rect(), panel_.BevelOuter, panel_.BevelWidth), panel_.BevelInner,
                     panel_.BevelWidth);
}

void PanelWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect inside = Inside();
  if (inside.contains(event->rect())) {
    painter.fillRect(inside, ToQColor(clBtnFace));
  } else {
    painter.fillRect(rect(), ToQColor(clBtnFace));
    const QRect insideOuter = DrawBevel(painter, rect(), panel_.BevelOuter, panel_.BevelWidth);
    DrawBevel(painter, insideOuter, panel_.BevelInner, panel_.BevelWidth);
  }
  painter.setClipRect(inside);
  painter.setFont(font());
  painter.setPen(ToQColor(panel_.Font->Color));
  painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, text_);
}

void PanelWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }

void PanelWidget::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

}  // namespace velmora::platform
