#include "ColourRuns.h"

#include <algorithm>

namespace velmora::platform {

namespace {

using Runs = std::vector<Run>;

QRgb NotXor(QRgb colour, QRgb pixel) { return ~(colour ^ pixel) | 0xFF000000u; }

// Index of the run that holds x, which must be inside the row.
std::size_t RunAt(const Runs& runs, int x) {
  std::size_t i = 0;
  while (runs[i].x1 <= x) ++i;
  return i;
}

}  // namespace

void ApplyStroke(Runs& runs, const Stroke& stroke) {
  const int x0 = std::max(stroke.span.x0, 0);
  const int x1 = std::min(stroke.span.x1, runs.back().x1);
  if (x0 >= x1) return;
  const auto at = [&](std::size_t k) { return runs.begin() + static_cast<std::ptrdiff_t>(k); };
  std::size_t i = RunAt(runs, x0);
  // Split so that a run begins at x0.
  if ((i ? runs[i - 1].x1 : 0) < x0) {
    const QRgb colour = runs[i].colour;
    runs.insert(at(i), {x0, colour});
    ++i;
  }
  if (stroke.notXor) {
    for (;; ++i) {
      const Run run = runs[i];
      if (run.x1 > x1) {
        runs.insert(at(i), {x1, NotXor(stroke.colour, run.colour)});
        return;
      }
      runs[i].colour = NotXor(stroke.colour, run.colour);
      if (run.x1 == x1) return;
    }
  }
  // A fill replaces every run it covers by one.
  std::size_t j = i;
  while (runs[j].x1 < x1) ++j;
  if (runs[j].x1 == x1) {
    runs[j].colour = stroke.colour;
    runs.erase(at(i), at(j));
  } else if (j == i) {
    runs.insert(at(i), {x1, stroke.colour});
  } else {
    runs[i] = {x1, stroke.colour};
    runs.erase(at(i + 1), at(j));
  }
}

void WriteRange(QRgb* pixels, const Runs& runs, int y, Range range, std::vector<Span>& changed) {
  int first = -1, last = -1;
  int x = range.x0;
  for (std::size_t i = RunAt(runs, x); x < range.x1; ++i) {
    const int end = std::min(runs[i].x1, range.x1);
    const QRgb colour = runs[i].colour;
    // Mostly the pixels already hold the colour: look for the first that does not, then
    // set the rest, noting the last that differed.
    while (x < end && pixels[x] == colour) ++x;
    if (x == end) continue;
    if (first < 0) first = x;
    for (; x < end; ++x) {
      if (pixels[x] != colour) last = x;
      pixels[x] = colour;
    }
  }
  if (first < 0) return;
  // Close changes on a row are handed on together.
  if (!changed.empty() && changed.back().y == y && first - changed.back().x1 <= kJoinGap &&
      first >= changed.back().x1)
    changed.back().x1 = last + 1;
  else
    changed.push_back({y, first, last + 1});
}

}  // namespace velmora::platform
