#pragma once

#include <QImage>
#include <QRegion>
#include <functional>
#include <optional>
#include <vector>

#include "ColourRuns.h"
#include "FigureRaster.h"
#include "ImageSurface.h"
#include "NotXorRepaint.h"
#include "TileSet.h"

namespace velmora::platform {

// A window's client pixels, what of them shows the last paint, and the diff that decides
// which pixels a paint changes and so which reach the screen.
//
// The pixels are the device's: `scale` of them to each logical pixel along each axis. The
// rectangles and regions handed in and the changed rectangles handed out are logical; the
// figures are drawn that much larger, so at 2x a line is the 1x line twice as long and twice
// as wide, as sharp as the screen.
//
// A paint is drawn as if on a fresh ground, but only the pixels it changes are touched and
// handed on: the picture remembers the figures of its last paint and which pixels still show
// exactly them, and works out the new colours only under the figures that differ, so a
// paint that mostly redraws what is there costs only what moved.
class FormPicture final {
 public:
  // Told the rectangles whose pixels changed, to be copied to the screen.
  using Changed = std::function<void(const std::vector<QRect>&)>;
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
  // Takes the update region, within the drawable region: the region the paint covers, in
  // device pixels, for EndPaint. What of it may not show the last paint is on the ground
  // until EndPaint, for the handler to look.
  QRegion BeginPaint(const QRegion& drawable, TColor ground);
  // The paint's figures, drawn over the region on the ground colour: the pixels that would
  // come out otherwise than they are are set, and only those.
  void EndPaint(const QRegion& region, std::vector<CanvasFigure> figures, TColor ground);

  // Drawing outside a paint, straight onto the pixels, clipped to the drawable region.
  DrawingSurface& WindowSurface(const QRegion& drawable);

  // The window's backing store, where it is one image of the pixels' size that Qt keeps
  // and reads only when it sends it: once it holds the pixels of the drawable region, they
  // are drawn there and the picture keeps no copy of its own. Pixels under visible controls
  // are then the controls', with the ground the host puts under them; the picture never
  // draws there.
  void ShareStore(QImage& store);
  bool SharesStore(const QImage& store) const {
    return storeBits_ && pixels_.constBits() == storeBits_ && store.constBits() == storeBits_;
  }
  // A store shared with Qt that it made anew, taking the pixels with it: the picture starts
  // afresh on the ground, all to be painted again.
  bool LostWith(const QImage& store) const {
    return storeBits_ && pixels_.constBits() == storeBits_ && store.constBits() != storeBits_;
  }
  void StoreLost(TColor ground);
  // Back to a copy of its own, before Qt makes the store anew.
  void Unshare();

 private:
  QRect ToDevice(const QRect& rect) const {
    return {rect.topLeft() * scale_, rect.size() * scale_};
  }
  QRegion ToDevice(const QRegion& region) const;
  // Paints on which some figure has no coverage of its own: drawn by Qt over the region.
  void PaintByQt(const QRegion& region, const std::vector<CanvasFigure>& figures, TColor ground);
  // Where the paint may set pixels otherwise than they are: the spans that may not show
  // the last paint, and those of every figure that differs from the one in its place then.
  void CollectTargets(const std::vector<CanvasFigure>& figures, bool samePaint);
  void WriteTargets(const std::vector<CanvasFigure>& figures, TColor ground);
  // The spans of the region that may not show the last paint's picture: all of them are
  // written.
  void CollectRewrites(const QRegion& region, TColor ground);
  void Show(const std::vector<QRect>& rects) const;
  // Drawing outside a paint, told to what the picture keeps: false where the tiles it crossed
  // must be marked instead.
  bool DrawnOnTop(const CanvasFigure& figure);

  Changed changed_;
  QImage pixels_;
  // The backing store's pixels, while the picture draws there.
  const uchar* storeBits_ = nullptr;
  // The colour every pixel holds, while they all hold one: before the first size, the
  // placeholder's one pixel.
  std::optional<TColor> allGround_ = clBlack;
  int scale_ = 1;
  QRegion updateRegion_;
  FigureRaster raster_;
  ImageSurface windowSurface_;
  QRegion windowDrawable_;

  // What EndPaint keeps: every pixel inside `faithful_` is exactly what `shown_`, drawn on
  // `shownGround_` in a fresh paint, gives it; figures drawn outside a paint since are in
  // `shown_` as well, or else `stale_` marks the tiles they crossed, which may differ. The screen
  // has been told of every pixel that changed. Everything else is unknown and is rewritten by the
  // next paint over it.
  std::vector<CanvasFigure> shown_;
  TColor shownGround_ = clBlack;
  QRegion faithful_;
  TileSet stale_;

  // The paint under way: its region's rectangles, the spans that may not show the last
  // paint and what those showed before BeginPaint put them on the ground.
  struct PaintUnderWay {
    std::vector<QRect> rects;
    std::vector<Span> rewrites;
    std::vector<QRgb> saved;
    bool putBack = false;
  };
  PaintUnderWay paint_;

  // Scratch for working a paint out, kept so that a small paint allocates nothing.
  struct Scratch {
    std::vector<Stroke> strokes;
    std::vector<int> strokeStarts;
    std::vector<int> strokeOrder;
    std::vector<Span> targets;
    std::vector<int> targetStarts;
    std::vector<int> targetOrder;
    std::vector<Run> runs;
    std::vector<Range> wanted;
    std::vector<Range> merged;
    std::vector<Span> changed;
    std::vector<QRect> changedRects;
    std::vector<Span> inside;
    std::vector<int> addedTiles;
  };
  Scratch scratch_;
  // For a paint where the pixels show the last one and only not-xor lines moved.
  NotXorRepaint notXorRepaint_;
};

}  // namespace velmora::platform
