#pragma once

#include <QImage>
#include <QRegion>
#include <cstdint>
#include <functional>
#include <vector>

#include "CanvasFigure.h"
#include "ClippedSurface.h"
#include "FigurePainting.h"

namespace velmora::platform {

// A window's client pixels, kept here since Qt lets no one draw on a widget outside its paint
// event. A paint fills the part to redraw with the ground and draws every figure that touches
// it there; the part to redraw is where the paint's figures differ from the last paint's, and
// whatever may not show the last paint. Drawing outside a paint draws on the same pixels.
// Either way a figure is drawn from its marks (FigureMarks): Qt's painter strokes it once,
// and its marks are kept while it is likely to be drawn again.
//
// The pixels are the device's: `scale` of them to each logical pixel along each axis. The
// rectangles and regions handed in and the changed region handed out are logical; the figures
// are drawn that much larger, so at 2x a line is the 1x line twice as long and twice as wide,
// as sharp as the screen.
class FormPicture final {
 public:
  // Told the region whose pixels changed, to be copied to the screen.
  using Changed = std::function<void(const QRegion&)>;
  explicit FormPicture(Changed changed);

  const QImage& Pixels() const { return pixels_; }
  int Scale() const { return scale_; }
  QSize ClientSize() const { return pixels_.size() / scale_; }
  // New pixels take the ground colour; the paint under way, if any, keeps what still fits.
  // At another scale the picture starts afresh on the ground.
  void Resize(int width, int height, TColor ground, int scale);
  void Fill(TColor ground);

  void AddToUpdateRegion(const QRect& rect) { updateRegion_ += ToDevice(rect) & pixels_.rect(); }
  bool UpdatePending() const { return !updateRegion_.isEmpty(); }
  // Takes the update region, within the drawable region, for the paint. What of it may not
  // show the last paint is on the ground until EndPaint, for the handler to look.
  void BeginPaint(const QRegion& drawable, TColor ground);
  // The paint's figures, drawn over the paint's region on the ground colour.
  void EndPaint(std::vector<CanvasFigure> figures, TColor ground);

  // Drawing outside a paint, straight onto the pixels, clipped to the drawable region.
  DrawingSurface& WindowSurface(const QRegion& drawable);

 private:
  struct KeptMarks {
    FigureMarks marks;
    std::uint64_t lastDrawn = 0;
  };

  QRect ToDevice(const QRect& rect) const {
    return {rect.topLeft() * scale_, rect.size() * scale_};
  }
  QRegion ToDevice(const QRegion& region) const;
  // Where the figures differ from those shown: every figure of either where the lists differ
  // in length, else the covers of the figures that differ in their place.
  QRegion Differing(const std::vector<CanvasFigure>& figures) const;
  void DrawnOutsidePaint(const CanvasFigure& figure, const QRegion& touched);
  // Draws the figure within the region, from its marks.
  void Draw(const CanvasFigure& figure, const QRegion& region);
  std::vector<KeptMarks>::iterator KeptFor(const CanvasFigure& figure);
  void Forget(const CanvasFigure& figure);
  void Show(const QRegion& region) const;

  Changed changed_;
  QImage pixels_;
  int scale_ = 1;
  QRegion updateRegion_;
  ClippedSurface windowSurface_;
  QRegion windowDrawable_;

  // Every pixel outside `unknown_` is what a paint of `shown_` on `shownGround_` gives it,
  // and the screen has been told of every pixel that changed. A paint redraws what of
  // `unknown_` it covers. A figure drawn outside a paint joins `shown_`, or takes the same
  // not-xor figure off its end; where it cannot, what it touched joins `unknown_`.
  std::vector<CanvasFigure> shown_;
  TColor shownGround_ = clBlack;
  QRegion unknown_;

  // The paint under way: its region.
  QRegion paintRegion_;

  // The marks of the figures drawn lately, for figures that come back, as lines moving in a
  // cycle do. Kept within a budget of bytes, the least lately drawn going first; a figure
  // taken off goes at once.
  std::vector<KeptMarks> marks_;
  qsizetype keptBytes_ = 0;
  std::uint64_t draws_ = 0;
};

}  // namespace velmora::platform
