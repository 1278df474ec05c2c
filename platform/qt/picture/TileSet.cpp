/*
 * Tracks which square tiles of an image have been touched by spans, and turns lists of tiles back
 * into pixel spans. Reset sizes the map and has to come before Mark, which appends a tile to the
 * caller's list only the first time it is touched since that Reset. SpansOf takes tile indices in
 * whatever order and gives spans row by row.
 */
#include "TileSet.h"

#include <algorithm>
#include <climits>

namespace velmora::platform {

void TileSet::Reset(int width, int height) {
  const int columns = (width + kSize - 1) / kSize, rows = (height + kSize - 1) / kSize;
  if (columns != columns_ || width != width_ || height != height_) {
    columns_ = columns;
    width_ = width;
    height_ = height;
    tiles_.assign(static_cast<std::size_t>(columns) * rows, 0);
  } else {
    // At an unchanged size only the tiles marked since the last Reset are cleared, not the whole
    // map.
    for (const int t : marked_) tiles_[t] = 0;
  }
  marked_.clear();
}

void TileSet::Mark(const std::vector<Span>& spans, std::vector<int>& added) {
  for (const Span& s : spans) {
    if (s.y < 0 || s.y >= height_) continue;
    const int x0 = std::max(s.x0, 0), x1 = std::min(s.x1, width_);
    // Without x0 < x1, a span ending at column 0 would mark a tile, since -1 / kSize truncates to
    // 0.
    for (int tx = x0 / kSize; tx <= (x1 - 1) / kSize && x0 < x1; ++tx) {
      const int t = s.y / kSize * columns_ + tx;
      if (tiles_[t]) continue;
      tiles_[t] = 1;
      marked_.push_back(t);
      added.push_back(t);
    }
  }
}

std::vector<Span> TileSet::SpansOf(const std::vector<int>& tiles) const {
  if (tiles.empty()) return {};
  // The tiles are set out on a map of their own, read back a tile row at a time: side by
  // side they make one run, and each run one span per pixel row.
  if (picked_.size() != tiles_.size()) picked_.assign(tiles_.size(), 0);
  int firstRow = INT_MAX, lastRow = -1;
  for (const int t : tiles) {
    picked_[t] = 1;
    firstRow = std::min(firstRow, t / columns_);
    lastRow = std::max(lastRow, t / columns_);
  }
  std::vector<Span> spans;
  std::vector<Span> runs;
  for (int ty = firstRow; ty <= lastRow; ++ty) {
    unsigned char* row = &picked_[static_cast<std::size_t>(ty) * columns_];
    runs.clear();
    for (int tx = 0; tx < columns_;) {
      if (!row[tx]) {
        ++tx;
        continue;
      }
      // The run's flags are cleared as they are read, which leaves picked_ all zero for the next
      // call.
      const int tx0 = tx;
      while (tx < columns_ && row[tx]) row[tx++] = 0;
      runs.push_back({0, tx0 * kSize, std::min(tx * kSize, width_)});
    }
    for (int y = ty * kSize; y < std::min((ty + 1) * kSize, height_); ++y)
      for (const Span& run : runs) spans.push_back({y, run.x0, run.x1});
  }
  return spans;
}

}  // namespace velmora::platform
