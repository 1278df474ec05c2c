#pragma once

#include <QRgb>
#include <vector>

#include "Spans.h"

namespace velmora::platform {

// A row's colours as runs: every figure fills or not-xors whole spans with one colour, so
// a row's colour changes only where some span begins or ends, and a paint is worked out a
// few runs at a time instead of pixel by pixel.
//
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
// A column range of one row, x0 included, x1 excluded.
struct Range {
  int x0 = 0;
  int x1 = 0;
};

// Lays the stroke's columns over the runs, as far as they reach.
void ApplyStroke(std::vector<Run>& runs, const Stroke& stroke);
// Sets the pixels of the range to the runs; appends a span from the first to the last pixel
// that changed, if any did, or stretches the last span to it when that ends just before on
// the same row.
void WriteRange(QRgb* pixels, const std::vector<Run>& runs, int y, Range range,
                std::vector<Span>& changed);

}  // namespace velmora::platform
