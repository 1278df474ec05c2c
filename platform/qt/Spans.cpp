#include "Spans.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// Rows per band, and the gap across which runs are joined: each rectangle handed to the
// display costs a request, so a few unchanged pixels are cheaper to send than a new one.
constexpr int kBandRows = 16;
constexpr int kJoinGap = 8;

// Rows by plain arithmetic: QImage::scanLine checks for sharing on every call.
struct Rows {
  explicit Rows(QImage& image) : base(image.bits()), stride(image.bytesPerLine()) {}
  QRgb* operator()(int y) const { return reinterpret_cast<QRgb*>(base + y * stride); }
  uchar* base;
  qsizetype stride;
};
struct ConstRows {
  explicit ConstRows(const QImage& image) : base(image.constBits()), stride(image.bytesPerLine()) {}
  const QRgb* operator()(int y) const { return reinterpret_cast<const QRgb*>(base + y * stride); }
  const uchar* base;
  qsizetype stride;
};

}  // namespace

std::vector<QRect> CoverRects(std::vector<Span> spans) {
  const auto byBandThenX = [](const Span& a, const Span& b) {
    const int bandA = a.y / kBandRows, bandB = b.y / kBandRows;
    return bandA != bandB ? bandA < bandB : a.x0 < b.x0;
  };
  // Spans mostly come row by row already: then only each band needs sorting.
  if (std::is_sorted(spans.begin(), spans.end(),
                     [](const Span& a, const Span& b) { return a.y < b.y; })) {
    for (auto first = spans.begin(); first != spans.end();) {
      const int band = first->y / kBandRows;
      auto last = first;
      while (last != spans.end() && last->y / kBandRows == band) ++last;
      std::sort(first, last, byBandThenX);
      first = last;
    }
  } else {
    std::sort(spans.begin(), spans.end(), byBandThenX);
  }
  std::vector<QRect> rects;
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
  return rects;
}

void ClipSpans(const std::vector<Span>& spans, const std::vector<QRect>& clip,
               std::vector<Span>& inside) {
  // The clip comes banded, as a region lists its rectangles, and spans mostly come row by
  // row: keep the first band that can still hold a span.
  std::size_t band = 0;
  int lastY = INT_MIN;
  for (const Span& s : spans) {
    if (s.y < lastY) band = 0;
    lastY = s.y;
    while (band < clip.size() && clip[band].bottom() < s.y) ++band;
    for (std::size_t i = band; i < clip.size() && clip[i].top() <= s.y; ++i) {
      const QRect& r = clip[i];
      if (r.bottom() < s.y) continue;
      const int x0 = std::max(s.x0, r.left()), x1 = std::min(s.x1, r.right() + 1);
      if (x0 < x1) inside.push_back({s.y, x0, x1});
    }
  }
}

void FillSpans(QImage& image, const std::vector<Span>& spans, QRgb colour) {
  const Rows row(image);
  for (const Span& s : spans) std::fill(row(s.y) + s.x0, row(s.y) + s.x1, colour);
}

void NotXorSpans(QImage& image, const std::vector<Span>& spans, QRgb colour) {
  const Rows row(image);
  for (const Span& s : spans) {
    QRgb* p = row(s.y);
    for (int x = s.x0; x < s.x1; ++x) p[x] = ~(colour ^ p[x]) | 0xFF000000u;
  }
}

void CopySpans(const QImage& from, QImage& to, const std::vector<Span>& spans) {
  const ConstRows source(from);
  const Rows target(to);
  for (const Span& s : spans)
    std::memcpy(target(s.y) + s.x0, source(s.y) + s.x0, (s.x1 - s.x0) * sizeof(QRgb));
}

std::vector<Span> ChangedSpans(const QImage& before, const QImage& after,
                               const std::vector<Span>& spans) {
  std::vector<Span> changed;
  const ConstRows rowBefore(before), rowAfter(after);
  for (const Span& s : spans) {
    const QRgb* a = rowBefore(s.y);
    const QRgb* b = rowAfter(s.y);
    if (std::memcmp(a + s.x0, b + s.x0, (s.x1 - s.x0) * sizeof(QRgb)) == 0) continue;
    int x = s.x0;
    while (x < s.x1) {
      while (x < s.x1 && a[x] == b[x]) ++x;
      if (x == s.x1) break;
      const int x0 = x;
      int last = x;
      while (x < s.x1 && x - last <= kJoinGap) {
        if (a[x] != b[x]) last = x;
        ++x;
      }
      changed.push_back({s.y, x0, last + 1});
      x = last + 1;
    }
  }
  return changed;
}
