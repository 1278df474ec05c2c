#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>

#include "ExtCtrls.h"

// A push button that Enter clicks too, and that lets mouse input through to the form
// beneath while it is disabled, as the original platform's controls do.
class ButtonWidget final : public QPushButton {
  Q_OBJECT

 public:
  explicit ButtonWidget(std::function<void()> clicked);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
};

// A panel: the classic raised and lowered bevels around a centred caption. It takes the
// clicks on it, so they do not reach the form.
class PanelWidget final : public QWidget {
  Q_OBJECT

 public:
  explicit PanelWidget(const TPanel& panel);
  void SetText(const QString& text);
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

QFont ToQFont(const TFont& font);
