#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "ColourRuns.h"
#include "FigureRaster.h"
#include "ImageSurface.h"
#include "TileSet.h"

class TForm;

// The widget that carries a form: it holds the form's client pixels and only ever copies
// them to the screen; clicks and size changes go back to the form.
//
// A paint is drawn as if on a fresh ground, but only the pixels it changes are touched and
// handed to the screen: the form remembers the figures of its last paint and which pixels
// still show exactly them, and works out the new colours only under the figures that
// differ, so a second's paint, which mostly redraws what is there, costs only the border's
// step and the hands that moved.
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
  // of it may not show the last paint is erased at once.
  QRegion BeginPaint(TColor ground);
  // The paint's figures, drawn over the region on the ground colour: the pixels that would
  // come out otherwise than they are are set, and only those.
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
  // Paints on which some figure has no coverage of its own: drawn by Qt over the region.
  void PaintByQt(const QRegion& region, const std::vector<CanvasFigure>& figures, TColor ground);
  // Where the paint may set pixels otherwise than they are: the spans that may not show
  // the last paint, and those of every figure that differs from the one in its place then.
  void CollectTargets(const std::vector<CanvasFigure>& figures, bool samePaint);
  void WriteTargets(const std::vector<CanvasFigure>& figures, TColor ground);
  // The spans of the region that may not show the last paint's picture: all of them are
  // written.
  void CollectRewrites(const QRegion& region, TColor ground);
  void Show(const std::vector<QRect>& rects);

  TForm& form_;
  QImage pixels_;
  // What the rewritten spans showed before the paint, one after another.
  std::vector<QRgb> saved_;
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
  std::vector<int> added_;
  // The paint under way, and scratch for it.
  std::vector<QRect> paintRects_;
  std::vector<Stroke> strokes_;
  std::vector<int> strokeStarts_;
  std::vector<int> strokeOrder_;
  std::vector<Span> rewrites_;
  std::vector<Span> targets_;
  std::vector<int> targetStarts_;
  std::vector<int> targetOrder_;
  std::vector<Run> runs_;
  std::vector<Range> wanted_;
  std::vector<Range> merged_;
  std::vector<Span> changed_;
  std::vector<Span> inside_;
  bool leftPressed_ = false;
};
