#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

#include "ImageSurface.h"

class TForm;

// The widget that carries a form: it holds the form's client pixels and only ever copies
// them to the screen; clicks and size changes go back to the form.
class FormHost final : public QWidget {
  Q_OBJECT

 public:
  explicit FormHost(TForm& form);

  QImage& Pixels() { return pixels_; }
  const QImage& Pixels() const { return pixels_; }
  void ResizePixels(int width, int height, TColor ground);

  void AddToUpdateRegion(const QRect& rect) { updateRegion_ += rect & pixels_.rect(); }
  bool UpdatePending() const { return !updateRegion_.isEmpty(); }
  // Erases the update region with the ground colour and hands back the region to paint.
  QRegion BeginPaint(TColor ground);
  void EndPaint(const QRegion& painted) { update(painted); }
  // The client area less the visible controls.
  QRegion DrawableRegion() const;

  DrawingSurface& WindowSurface();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  TForm& form_;
  QImage pixels_;
  QRegion updateRegion_;
  ImageSurface windowSurface_;
  bool leftPressed_ = false;
};
