#pragma once

#include <QWidget>

#include "FormPicture.h"
#include "FormWindow.h"
#include "PaintRecorder.h"
#include "ScaleWatch.h"

class TForm;

namespace velmora::platform {

// The widget that carries a form: it keeps the form's picture and its paint event only
// copies from it; clicks, size changes, closing and activation go back to the form.
class FormHost final : public QWidget, public FormWindow {
  Q_OBJECT

 public:
  explicit FormHost(TForm& form);

  // The client pixels at the device's resolution: Scale() of them to each logical pixel.
  const QImage& Pixels() const { return picture_.Pixels(); }
  int Scale() const { return picture_.Scale(); }
  // The client area less the visible controls.
  QRegion DrawableRegion() const;

  void SetTitle(const String& title) override;
  void SetHint(const String& hint) override;
  void SetIcon(const String& resource) override;
  void SetIconName(const String& name) override;
  void FixFrame() override;
  TPoint Place() const override { return {x(), y()}; }
  void Move(TPoint place) override { move(place.x, place.y); }
  void CentreOnScreen(int outerWidth, int outerHeight) override;
  int ClientWidth() const override { return picture_.ClientSize().width(); }
  int ClientHeight() const override { return picture_.ClientSize().height(); }
  void ResizeClient(int width, int height, TColor ground, bool fixedFrame) override;
  void FillClient(TColor ground) override { picture_.Fill(ground); }
  void Show() override;
  void Hide() override { hide(); }
  bool Visible() const override { return isVisible(); }
  void Invalidate(const TRect& rect) override;
  bool UpdatePending() const override { return picture_.UpdatePending(); }
  DrawingSurface& BeginPaint(TColor ground) override;
  void EndPaint(TColor ground) override;
  DrawingSurface& WindowSurface() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // On a screen of another scale the picture is drawn anew at that scale.
  void FollowScale();

  TForm& form_;
  FormPicture picture_;
  // The form's colour, as it last sized its client area: the ground of a picture made anew.
  TColor ground_ = clBlack;
  // The figures of the paint under way.
  PaintRecorder recorder_;
  // Worked out again only when the size or a visible control moved: drawing outside a paint
  // asks for it at every stroke.
  mutable std::vector<QRect> drawableHoles_;
  mutable QRegion drawable_;
  mutable QSize drawableSize_;
  bool leftPressed_ = false;
  // The icon file last given, whose other sizes follow the first picture.
  QString iconFile_;
  // Not a child of the widget: the desktop's code finds its own children by type.
  ScaleWatch scaleWatch_;
};

// The host of a form's window, for the backend's own use.
FormHost& HostOf(FormWindow& window);

}  // namespace velmora::platform
