#pragma once

#include <vector>

namespace velmora::platform {

// Indices of the items bucketed by row in one stable pass, rows outside [0, height) left out:
// row y's are order[starts[y]] up to order[starts[y + 1]].
template <typename Item, typename RowOf>
void BucketByRow(const std::vector<Item>& items, int height, RowOf rowOf, std::vector<int>& starts,
                 std::vector<int>& order) {
  starts.assign(height + 1, 0);
  for (const Item& item : items)
    if (const int y = rowOf(item); y >= 0 && y < height) ++starts[y + 1];
  for (int y = 0; y < height; ++y) starts[y + 1] += starts[y];
  order.resize(starts[height]);
  std::vector<int> next(starts.begin(), starts.end() - 1);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (const int y = rowOf(items[i]); y >= 0 && y < height) order[next[y]++] = static_cast<int>(i);
}

}  // namespace velmora::platform
