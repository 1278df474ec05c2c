#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "FigureRaster.h"
#include "ImageSurface.h"
#include "TileSet.h"

class TForm;

// The widget that carries a form: it holds the form's client pixels and only ever copies
// them to the screen; clicks and size changes go back to the form.
//
// A paint is drawn as if on a fresh ground, but only the pixels it changes are touched and
// handed to the screen: the form remembers the figures of its last paint and which pixels
// still show exactly them, so a second's paint, which mostly redraws what is there, costs
// only the border's step and the hands that moved.
class FormHost final : public QWidget {
  Q_OBJECT

 public:
  explicit FormHost(TForm& form);

  const QImage& Pixels() const { return pixels_; }
  void ResizePixels(int width, int height, TColor ground);
  void FillPixels(TColor ground);

  void AddToUpdateRegion(const QRect& rect) { updateRegion_ += rect & pixels_.rect(); }
  bool UpdatePending() const { return !updateRegion_.isEmpty(); }
  // Takes the update region, less the visible controls: the region the paint covers. What
  // of it may not show the last paint is erased at once; the rest only where the new
  // figures differ.
  QRegion BeginPaint(TColor ground);
  // The paint's figures, drawn over the region on the ground colour.
  void EndPaint(const QRegion& region, std::vector<CanvasFigure> figures, TColor ground);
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
  const std::vector<int>& TilesOf(const CanvasFigure& figure);
  void EraseDifferences(const std::vector<CanvasFigure>& figures);
  void EraseTiles(const std::vector<int>& tiles);
  void Redraw(const CanvasFigure& figure);
  void Show(const std::vector<QRect>& rects);

  TForm& form_;
  QImage pixels_;
  QImage before_;
  QRegion updateRegion_;
  FigureRaster raster_;
  ImageSurface windowSurface_;
  // The last paint's figures and ground, and the pixels that show them and nothing else.
  std::vector<CanvasFigure> shown_;
  TColor shownGround_ = clBlack;
  QRegion faithful_;
  mutable std::vector<QRect> drawableHoles_;
  mutable QRegion drawable_;
  mutable QSize drawableSize_;
  // Tiles drawn on outside a paint since the last one.
  TileSet stale_;
  // The paint under way: its region and ground, and the tiles of it erased to redraw.
  std::vector<QRect> paintRects_;
  TColor paintGround_ = clBlack;
  TileSet erased_;
  std::vector<Span> erasedSpans_;
  std::vector<int> added_;
  std::vector<int> boundsTiles_;
  std::vector<Span> spans_;
  std::vector<Span> inside_;
  bool leftPressed_ = false;
};
