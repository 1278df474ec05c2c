#pragma once

#include <QRect>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "CanvasFigure.h"
#include "Spans.h"

// The pixels of lines along a row or a column, from two such lines of each pen and direction
// drawn by Qt: a line's round caps do not depend on its length, and between them every
// cross-section is the same. So the border's sides, which are new lines at every step, cost
// no stroking.
class AxisLines final {
 public:
  // Qt's pixels of a line, as spans row by row, on an image of the given size.
  using Rasteriser = std::function<std::vector<Span>(const CanvasFigure&, QSize)>;
  explicit AxisLines(Rasteriser rasterise) : rasterise_(std::move(rasterise)) {}

  // The line's pixels inside the device, row by row; none when the line is not along an
  // axis, is too short for the model, or its pen's lines do not fit the model.
  std::optional<std::vector<Span>> Of(const CanvasFigure& line, QRect device);

 private:
  // Per row (along a row) or per column (along a column) across the line: the one run it
  // covers, from an offset to the lower end to an offset to the upper end.
  struct Model {
    bool usable = false;
    std::vector<int> across;
    std::vector<int> low;
    std::vector<int> high;
  };
  const Model& ModelFor(int width, bool alongRow, bool forward);
  Model Measure(int width, bool alongRow, bool forward, int length);

  Rasteriser rasterise_;
  std::map<std::tuple<int, bool, bool>, Model> models_;
};
