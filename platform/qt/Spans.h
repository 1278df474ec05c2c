#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <span>
#include <vector>

// One run of pixels on a row: x0 included, x1 excluded.
struct Span {
  int y = 0;
  int x0 = 0;
  int x1 = 0;
};

// A few rectangles that cover every span, none overlapping another. Spans are grouped in
// bands of rows, so a thin slanted line becomes a staircase of small rectangles instead of
// its whole bounding box.
std::vector<QRect> CoverRects(std::vector<Span> spans);

// The part of each span inside the clip: the rectangles of a region, in the region's order.
void ClipSpans(const std::vector<Span>& spans, const std::vector<QRect>& clip,
               std::vector<Span>& inside);

void FillSpans(QImage& image, std::span<const Span> spans, QRgb colour);
// Each pixel becomes NOT(colour XOR pixel).
void NotXorSpans(QImage& image, std::span<const Span> spans, QRgb colour);

void CopySpans(const QImage& from, QImage& to, const std::vector<Span>& spans);
// Where the two images differ inside the spans.
std::vector<Span> ChangedSpans(const QImage& before, const QImage& after,
                               const std::vector<Span>& spans);
