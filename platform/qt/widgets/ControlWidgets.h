#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>

#include "ControlPeers.h"
#include "ExtCtrls.h"

namespace velmora::platform {

QFont ToQFont(const TFont& font);

// A control's carrier: a widget of the given kind that does what its peer interface asks.
// It starts hidden and without a parent.
template <class Widget, class Peer>
class ControlCarrier : public Widget, public Peer {
 public:
  ControlCarrier() { Widget::hide(); }

  void SetParent(FormWindow* window) override;
  TRect Bounds() const override {
    const QRect r = Widget::geometry();
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
  }
  void SetBounds(const TRect& b) override {
    Widget::setGeometry(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top);
  }
  bool Showing() const override { return Widget::isVisible(); }
  void SetVisible(bool visible) override { Widget::setVisible(visible); }
  void SetEnabled(bool enabled) override {
    // Qt would pass the focus on to the next control; it goes to the form itself, until the
    // window is next activated.
    if (!enabled && Widget::window()->focusWidget() == this) Widget::clearFocus();
    Widget::setEnabled(enabled);
  }
  void SetFocusable(bool focusable) override {
    Widget::setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
  }
  bool Focused() const override { return Widget::hasFocus(); }
  void SetFocus() override { Widget::setFocus(Qt::OtherFocusReason); }
  void SetHint(const String& shown, const String& description) override {
    Widget::setToolTip(QString::fromStdString(shown));
    Widget::setAccessibleDescription(QString::fromStdString(description));
  }
  void SetFont(const TFont& font) override { Widget::setFont(ToQFont(font)); }
};

// A push button that Enter clicks too, and that lets mouse input through to the form
// beneath while it is disabled, as the original platform's controls do.
class ButtonWidget final : public ControlCarrier<QPushButton, ButtonPeer> {
 public:
  explicit ButtonWidget(std::function<void()> clicked);
  void SetCaption(const String& caption) override { setText(QString::fromStdString(caption)); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
};

// A panel: the classic raised and lowered bevels around a centred caption. It takes the
// clicks on it, so they do not reach the form.
class PanelWidget final : public ControlCarrier<QWidget, PanelPeer> {
 public:
  explicit PanelWidget(const TPanel& panel);
  void SetCaption(const String& caption) override;
  void BevelsChanged() override { update(); }
  const QString& Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Where the caption goes: the rectangle inside both bevels.
  QRect Inside() const;

  const TPanel& panel_;
  QString text_;
};

}  // namespace velmora::platform
