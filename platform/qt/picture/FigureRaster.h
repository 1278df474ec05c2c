#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "CanvasFigure.h"
#include "PackedSpans.h"
#include "Spans.h"

namespace velmora::platform {

// The pixels each figure covers, found once by Qt's rasteriser and then kept: a window that
// is painted again and again draws mostly the same figures, and filling known spans costs a
// fraction of stroking a wide round-capped path again.
class FigureRaster final {
 public:
  struct Coverage {
    Coverage(PackedSpans pen, PackedSpans brush) : pen(std::move(pen)), brush(std::move(brush)) {}

    PackedSpans pen;
    // An ellipse's inside, less what its outline covers.
    PackedSpans brush;
    // Rectangles that cover both, as CoverRects gives them: worked out the first time they
    // are asked for, as a figure drawn again and again changes the same pixels every time.
    const std::vector<QRect>& Cover();

   private:
    std::optional<std::vector<QRect>> cover_;
  };

  // Not-xor ellipses are left to Qt: their inside and outline both act on the pixels under
  // their overlap, which one coverage per pixel cannot say.
  static bool Covers(const CanvasFigure& figure) {
    return figure.kind == CanvasFigure::Kind::Line ||
           (figure.pen.Mode == pmCopy && !InvertedBox(figure));
  }
  // Qt draws an ellipse over a box given right to left or bottom to top somewhere of its
  // own choosing: such figures are left to it.
  static bool InvertedBox(const CanvasFigure& figure) {
    return figure.kind == CanvasFigure::Kind::Ellipse &&
           (figure.b.x < figure.a.x || figure.b.y < figure.a.y);
  }
  // For a figure that Covers, on a device of that size. It stays until Trim or another device
  // size, so a paint may hold several at once.
  Coverage& Of(const CanvasFigure& figure, QSize device);
  // Starts again when the figures kept hold too many spans: figures drawn once and never
  // again should not pile up. Only where no coverage handed out is still held.
  void Trim();

 private:
  using Key = std::tuple<int, int, int, int, int, int>;
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  Coverage Rasterise(const CanvasFigure& figure, QRect area);
  // An upright or level line, well inside the device, from the round ends of one like it: such
  // a line is its two ends with the row (upright) or the run (level) between them repeated,
  // and its ends are the same wherever it lies and however long it is. Adds its spans to the
  // pen's scratch, or says it is not such a line.
  bool StraightFromEnds(const CanvasFigure& figure, QRect area);
  // Qt's pixels of the figure inside the area, added to the marks' scratch, drawn band by band of
  // rows into the mask, which is clear before and after. The mask's top left is the device's
  // `origin`, or with `bandAtTop` each band's top row is the mask's. `painter` is active on
  // the mask.
  void Marks(QPainter& painter, QImage& mask, const CanvasFigure& figure, QRect area, QPoint origin,
             bool bandAtTop);

  QSize device_;
  // One band of rows of the device's width: a whole device's worth would be kept for the
  // few figures drawn after the first minute.
  QImage mask_;
  // Kept on the mask: setting a painter up costs about as much as marking a line.
  std::optional<QPainter> maskPainter_;
  // Scratch for the figure being marked: its coverage's spans, as many as it turns out.
  std::vector<Span> penMarks_;
  std::vector<Span> brushMarks_;
  // Looked up several times a paint, a second after the last: a tree's nodes leave the cache
  // between paints, and each level of one costs a wait for memory.
  std::unordered_map<Key, Coverage, KeyHash> cache_;
  // The ends of a short straight line of each pen width, way and direction, as its box's
  // spans relative to the box: Qt draws them once, not again for each new border side.
  struct StraightEnds {
    bool upright = false;
    bool forwards = false;
    int width = 0;
    QSize box;
    // Whether every row holds at most one run, starting within the first end and stopping
    // within the last: a level line's rows are then known from its ends alone.
    bool oneRunEachRow = true;
    std::vector<Span> spans;
  };
  std::vector<StraightEnds> straightEnds_;
  std::size_t spansHeld_ = 0;
};

// Draws a figure the way Qt's raster engine does, clipped to a region: no antialiasing,
// round caps and joins, not-xor as a raster operation.
void PaintFigure(QImage& image, const CanvasFigure& figure, const QRegion& clip);
// The same pixels, not-xor figures and those on images other than RGB32 drawn in bands of rows:
// Qt would share out their fills of many rows among its pool of threads, and starting them
// costs more than the fill.
void PaintFigureInBands(QImage& image, const CanvasFigure& figure, const QRegion& clip);
// A rectangle sure to hold every pixel the figure touches.
QRect FigureBounds(const CanvasFigure& figure);

}  // namespace velmora::platform
