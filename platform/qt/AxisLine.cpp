/*
 * Works out the pixels of horizontal and vertical lines by stretching a measured model instead of
 * drawing each line. Of turns away lines it cannot handle, ModelFor keeps one model per width,
 * axis and direction, and Measure builds it from a sample drawn by the rasteriser. The model
 * stores offsets from the line's two ends, so it fits any longer line. An empty optional means no
 * answer from here, while an empty vector means that no pixel falls inside the device.
 */
#include "AxisLine.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// The lengths the model is measured at, beyond twice the pen's width: the caps stay apart.
constexpr int kShortMargin = 9;
constexpr int kLongMargin = 23;

}  // namespace

AxisLines::Model AxisLines::Measure(int width, bool alongRow, bool forward, int length) {
  // Drawn well inside an image of its own, from start to end in the given direction.
  const int margin = width + 4;
  const int low = margin, high = margin + length;
  const QSize size = alongRow ? QSize(high + margin, 2 * margin) : QSize(2 * margin, high + margin);
  const int across = margin;
  CanvasFigure line;
  line.pen.Width = width;
  line.a = alongRow ? TPoint{forward ? low : high, across} : TPoint{across, forward ? low : high};
  line.b = alongRow ? TPoint{forward ? high : low, across} : TPoint{across, forward ? high : low};
  const std::vector<Span> spans = rasterise_(line, size);

  Model model;
  if (spans.empty()) return model;
  if (alongRow) {
    for (const Span& s : spans) {
      // Spans come row by row, so a repeated row means it has a gap, which one low and high pair
      // cannot describe.
      if (!model.across.empty() && model.across.back() == s.y - across) return {};
      model.across.push_back(s.y - across);
      // With width 10 and length 29 the ends lie at 14 and 43; a row covering 9 up to 48 is stored
      // as -5 and 5.
      model.low.push_back(s.x0 - low);
      model.high.push_back(s.x1 - high);
    }
  } else {
    // Column by column: each must be one run of rows.
    int left = INT_MAX, right = INT_MIN;
    for (const Span& s : spans) left = std::min(left, s.x0), right = std::max(right, s.x1);
    std::vector<int> top(right - left, INT_MAX), bottom(right - left, INT_MIN),
        rows(right - left, 0);
    for (const Span& s : spans)
      for (int x = s.x0; x < s.x1; ++x) {
        top[x - left] = std::min(top[x - left], s.y);
        bottom[x - left] = std::max(bottom[x - left], s.y);
        ++rows[x - left];
      }
    for (int i = 0; i < right - left; ++i) {
      // A column without gaps has as many pixels as its extent: top 3 and bottom 7 need 5 rows,
      // and 4 would reveal a hole.
      if (rows[i] == 0 || rows[i] != bottom[i] - top[i] + 1) return {};
      model.across.push_back(left + i - across);
      model.low.push_back(top[i] - low);
      // bottom is the last covered row; adding one makes the end exclusive, as x1 is for rows.
      model.high.push_back(bottom[i] + 1 - high);
    }
  }
  model.usable = true;
  return model;
}

const AxisLines::Model& AxisLines::ModelFor(int width, bool alongRow, bool forward) {
  const auto key = std::make_tuple(width, alongRow, forward);
  if (const auto it = models_.find(key); it != models_.end()) return it->second;
  Model model = Measure(width, alongRow, forward, 2 * width + kShortMargin);
  const Model longer = Measure(width, alongRow, forward, 2 * width + kLongMargin);
  // Equal offsets at two lengths show that the caps do not change with length. A model that fails
  // is cached too, so its key is not measured again.
  model.usable = model.usable && longer.usable && model.across == longer.across &&
                 model.low == longer.low && model.high == longer.high;
  return models_.emplace(key, std::move(model)).first->second;
}

std::optional<std::vector<Span>> AxisLines::Of(const CanvasFigure& line, QRect device) {
  const bool alongRow = line.a.y == line.b.y;
  const bool alongColumn = line.a.x == line.b.x;
  // The two flags are equal for a slanted line, where both are false, and for a single point,
  // where both are true.
  if (line.kind != CanvasFigure::Kind::Line || alongRow == alongColumn) return std::nullopt;
  const int width = line.pen.Width;
  const int from = alongRow ? line.a.x : line.a.y, to = alongRow ? line.b.x : line.b.y;
  // The shortest measured length is the limit: a pen of width 10 needs at least 29 pixels between
  // the ends.
  if (width < 1 || std::abs(to - from) < 2 * width + kShortMargin) return std::nullopt;
  const Model& model = ModelFor(width, alongRow, from < to);
  if (!model.usable) return std::nullopt;

  const int low = std::min(from, to), high = std::max(from, to);
  const int at = alongRow ? line.a.y : line.a.x;
  std::vector<Span> spans;
  const auto add = [&](int y, int x0, int x1) {
    x0 = std::max(x0, device.left());
    x1 = std::min(x1, device.right() + 1);
    if (y < device.top() || y > device.bottom() || x0 >= x1) return;
    // Joins pixels that touch on the same row, so a vertical line's single columns come out as one
    // span; a gap starts a new one.
    if (!spans.empty() && spans.back().y == y && spans.back().x1 == x0)
      spans.back().x1 = x1;
    else
      spans.push_back({y, x0, x1});
  };
  if (alongRow) {
    for (std::size_t i = 0; i < model.across.size(); ++i)
      add(at + model.across[i], low + model.low[i], high + model.high[i]);
    return spans;
  }
  const int first = low + *std::min_element(model.low.begin(), model.low.end());
  const int last = high + *std::max_element(model.high.begin(), model.high.end());
  // Rows form the outer loop although the model is by column, because the result must be ordered
  // row by row. Clipping the range first avoids walking rows outside the device.
  for (int y = std::max(first, device.top()); y < std::min(last, device.bottom() + 1); ++y)
    for (std::size_t i = 0; i < model.across.size(); ++i)
      if (low + model.low[i] <= y && y < high + model.high[i]) {
        const int x = at + model.across[i];
        add(y, x, x + 1);
      }
  return spans;
}
