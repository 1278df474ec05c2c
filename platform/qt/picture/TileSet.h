#pragma once

#include <vector>

#include "Spans.h"

namespace velmora::platform {

// A set of 8 × 8 tiles of a form's pixels: where drawing outside a paint has been. Coarse on
// purpose: marking a stroke costs one byte per tile it crosses.
class TileSet final {
 public:
  static constexpr int kSize = 8;

  void Reset(int width, int height);
  bool Empty() const { return marked_.empty(); }
  // Marks the tiles the spans cross; `added` receives the ones that were not marked yet.
  void Mark(const std::vector<Span>& spans, std::vector<int>& added);
  // The rows of the tiles, as spans: whole tiles, cut at the right and bottom edges.
  std::vector<Span> SpansOf(const std::vector<int>& tiles) const;
  const std::vector<int>& Marked() const { return marked_; }

 private:
  int columns_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<unsigned char> tiles_;
  // Scratch for SpansOf, all zero between calls.
  mutable std::vector<unsigned char> picked_;
  std::vector<int> marked_;
};

}  // namespace velmora::platform
