#include "Spans.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace velmora::platform {

namespace {

// Joins a band's rectangle to the one above it when both span about the same columns: a
// vertical strip becomes one rectangle, and one request to the display, instead of one
// per band. In place: the joined ones are never more than those read.
void MergeDownwards(std::vector<QRect>& rects) {
  std::size_t kept = 0;
  // Swapped from band to band, not moved: each keeps its room.
  std::vector<std::size_t> above, current;
  int band = INT_MIN;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const QRect r = rects[i];
    const int rBand = r.top() / kBandRows;
    if (rBand != band) {
      if (rBand == band + 1)
        above.swap(current);
      else
        above.clear();
      current.clear();
      band = rBand;
    }
    const auto match = std::find_if(above.begin(), above.end(), [&](std::size_t k) {
      return std::abs(rects[k].left() - r.left()) <= kJoinGap &&
             std::abs(rects[k].right() - r.right()) <= kJoinGap;
    });
    if (match != above.end()) {
      rects[*match] |= r;
      current.push_back(*match);
      above.erase(match);
    } else {
      current.push_back(kept);
      rects[kept++] = r;
    }
  }
  rects.resize(kept);
}

}  // namespace

std::vector<QRect> CoverRects(std::vector<Span> spans) {
  if (spans.empty()) return {};
  const auto byRow = [](const Span& l, const Span& r) { return l.y < r.y; };
  // Spans from one source come row by row, and then are in bands already; those from
  // several are bucketed by band, in one pass.
  if (!std::is_sorted(spans.begin(), spans.end(), byRow)) {
    int first = INT_MAX, last = INT_MIN;
    for (const Span& s : spans) {
      first = std::min(first, s.y / kBandRows);
      last = std::max(last, s.y / kBandRows);
    }
    std::vector<int> starts(last - first + 2, 0);
    for (const Span& s : spans) ++starts[s.y / kBandRows - first + 1];
    for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
    std::vector<Span> byBand(spans.size());
    std::vector<int> next(starts.begin(), starts.end() - 1);
    for (const Span& s : spans) byBand[next[s.y / kBandRows - first]++] = s;
    spans.swap(byBand);
  }
  // Each band sorted by column. A line's spans are in order already, or in reverse order where
  // it runs to the left, which sorting would take longest over.
  const auto byColumn = [](const Span& l, const Span& r) { return l.x0 < r.x0; };
  for (auto band = spans.begin(); band != spans.end();) {
    const int b = band->y / kBandRows;
    const auto end =
        std::find_if(band, spans.end(), [b](const Span& s) { return s.y / kBandRows != b; });
    if (std::is_sorted(band, end, [&](const Span& l, const Span& r) { return byColumn(r, l); }))
      std::reverse(band, end);
    else
      std::sort(band, end, byColumn);
    band = end;
  }
  std::vector<QRect> rects;
  rects.reserve(spans.size());
  std::size_t i = 0;
  while (i < spans.size()) {
    const int band = spans[i].y / kBandRows;
    int x0 = spans[i].x0, x1 = spans[i].x1, y0 = spans[i].y, y1 = spans[i].y;
    for (++i; i < spans.size() && spans[i].y / kBandRows == band; ++i) {
      const Span& s = spans[i];
      if (s.x0 > x1 + kJoinGap) {
        rects.emplace_back(QPoint(x0, y0), QPoint(x1 - 1, y1));
        x0 = s.x0, x1 = s.x1, y0 = s.y, y1 = s.y;
        continue;
      }
      x1 = std::max(x1, s.x1);
      y0 = std::min(y0, s.y);
      y1 = std::max(y1, s.y);
    }
    rects.emplace_back(QPoint(x0, y0), QPoint(x1 - 1, y1));
  }
  MergeDownwards(rects);
  // Exactly as many as there are: a figure's are kept for as long as it may be drawn again.
  return std::vector<QRect>(rects.begin(), rects.end());
}

void FillSpans(QImage& image, std::span<const Span> spans, QRgb colour) {
  const Rows row(image);
  for (const Span& s : spans) std::fill(row(s.y) + s.x0, row(s.y) + s.x1, colour);
}

void NotXorSpans(QImage& image, std::span<const Span> spans, QRgb colour) {
  // A stroke drawn a second after the last finds its rows out of the cache: ask for the ones
  // a few spans on while this one is drawn.
  constexpr std::size_t kSpansAhead = 8;
  const Rows row(image);
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (i + kSpansAhead < spans.size()) {
      const Span& ahead = spans[i + kSpansAhead];
      __builtin_prefetch(row(ahead.y) + ahead.x0, 1);
    }
    const Span& s = spans[i];
    QRgb* p = row(s.y);
    for (int x = s.x0; x < s.x1; ++x) p[x] = ~(colour ^ p[x]) | 0xFF000000u;
  }
}

void SaveSpans(const QImage& image, const std::vector<Span>& spans, std::vector<QRgb>& saved) {
  saved.clear();
  for (const Span& s : spans) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(s.y));
    saved.insert(saved.end(), row + s.x0, row + s.x1);
  }
}

void RestoreSpans(const std::vector<QRgb>& saved, const std::vector<Span>& spans, QImage& image) {
  const Rows row(image);
  auto from = saved.begin();
  for (const Span& s : spans) {
    std::copy(from, from + (s.x1 - s.x0), row(s.y) + s.x0);
    from += s.x1 - s.x0;
  }
}

}  // namespace velmora::platform
