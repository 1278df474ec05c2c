#pragma once

#include <QRgb>
#include <span>
#include <vector>

#include "Spans.h"

// A paint's picture as runs of one colour per row. Every figure fills or not-xors whole
// spans with a single colour, so a row's colour changes only where some span begins or
// ends: two paints are compared by their runs, without touching a pixel.
class RunPicture final {
 public:
  // One run ends at x1; it begins where the run before it ends, the first at 0.
  struct Run {
    int x1 = 0;
    QRgb colour = 0;
  };
  // A span of a figure, in the order the paint draws it.
  struct Stroke {
    Span span;
    QRgb colour = 0;
    bool notXor = false;
  };

  // Every pixel the ground, then the strokes over it in their order.
  void Compose(int width, int height, QRgb ground, std::span<const Stroke> strokes);
  int Width() const { return width_; }
  int Height() const { return static_cast<int>(rows_.size()); }
  const std::vector<Run>& Row(int y) const { return rows_[y]; }

 private:
  int width_ = 0;
  std::vector<std::vector<Run>> rows_;
  // Scratch for Compose: the strokes bucketed by row.
  std::vector<int> rowStarts_;
  std::vector<const Stroke*> byRow_;
};

// A column range of one row, x0 included, x1 excluded.
struct Range {
  int x0 = 0;
  int x1 = 0;
};

// Appends where two rows of the same width differ in colour.
void DifferingRanges(const std::vector<RunPicture::Run>& a, const std::vector<RunPicture::Run>& b,
                     std::vector<Range>& out);
// Sets the pixels of the range to the row's runs; appends a span from the first to the
// last pixel that changed, if any did, or stretches the last span to it when that ends
// just before on the same row.
void WriteRange(QRgb* pixels, const std::vector<RunPicture::Run>& runs, int y, Range range,
                std::vector<Span>& changed);
