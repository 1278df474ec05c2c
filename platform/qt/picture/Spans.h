#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <algorithm>
#include <climits>
#include <span>
#include <vector>

namespace velmora::platform {

// The gap across which changed pixels on a row are handed to the display together: each
// rectangle costs a request, so a few unchanged pixels are cheaper to send than a new one.
constexpr int kJoinGap = 8;
// Rows per band of CoverRects: a band's rectangles are joined across kJoinGap.
constexpr int kBandRows = 16;

// One run of pixels on a row: x0 included, x1 excluded.
struct Span {
  int y = 0;
  int x0 = 0;
  int x1 = 0;
};

// Rows by plain arithmetic: QImage::scanLine checks for sharing on every call.
struct Rows {
  explicit Rows(QImage& image) : base(image.bits()), stride(image.bytesPerLine()) {}
  QRgb* operator()(int y) const { return reinterpret_cast<QRgb*>(base + y * stride); }
  uchar* base;
  qsizetype stride;
};

// A few rectangles that cover every span, none overlapping another. Spans are grouped in
// bands of rows, so a thin slanted line becomes a staircase of small rectangles instead of
// its whole bounding box.
std::vector<QRect> CoverRects(std::vector<Span> spans);

// The part of each span inside the clip: the rectangles of a region, in the region's order.
// `spans` is any range of them.
template <typename SpanRange>
void ClipSpans(const SpanRange& spans, const std::vector<QRect>& clip, std::vector<Span>& inside) {
  // The clip comes banded, as a region lists its rectangles, and spans mostly come row by
  // row: keep the first band that can still hold a span.
  std::size_t band = 0;
  int lastY = INT_MIN;
  // The rectangle that held the last span whole: a line's next span mostly lies in it too, and
  // no other rectangle can then hold any of it.
  const QRect* holder = nullptr;
  for (const Span s : spans) {
    if (holder && s.x0 < s.x1 && s.y >= holder->top() && s.y <= holder->bottom() &&
        s.x0 >= holder->left() && s.x1 <= holder->right() + 1) {
      inside.push_back(s);
      continue;
    }
    holder = nullptr;
    if (s.y < lastY) band = 0;
    lastY = s.y;
    while (band < clip.size() && clip[band].bottom() < s.y) ++band;
    for (std::size_t i = band; i < clip.size() && clip[i].top() <= s.y; ++i) {
      const QRect& r = clip[i];
      if (r.bottom() < s.y) continue;
      const int x0 = std::max(s.x0, r.left()), x1 = std::min(s.x1, r.right() + 1);
      if (x0 < x1) inside.push_back({s.y, x0, x1});
      if (x0 == s.x0 && x1 == s.x1) holder = &r;
    }
  }
}

void FillSpans(QImage& image, std::span<const Span> spans, QRgb colour);
// Each pixel becomes NOT(colour XOR pixel).
void NotXorSpans(QImage& image, std::span<const Span> spans, QRgb colour);

// The spans' pixels, one span after another, and back.
void SaveSpans(const QImage& image, const std::vector<Span>& spans, std::vector<QRgb>& saved);
void RestoreSpans(const std::vector<QRgb>& saved, const std::vector<Span>& spans, QImage& image);

}  // namespace velmora::platform
