#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "RecordingSurface.h"

using velmora::platform::RecordingSurface;

using Figure = RecordingSurface::Figure;

// One full paint read back from the figures it drew: four border strokes, twelve marks, then
// the minute, hour and second hands.
struct PaintedDial {
  static constexpr std::size_t kFigures = 19;

  // The last full paint among the figures, if there is one.
  static std::optional<PaintedDial> Last(const std::vector<Figure>& figures) {
    for (std::size_t end = figures.size(); end >= kFigures; --end) {
      const std::size_t begin = end - kFigures;
      bool matches = true;
      for (std::size_t i = 0; i < kFigures; ++i) {
        const bool mark = i >= 4 && i < 16;
        matches &= figures[begin + i].kind == (mark ? Figure::Kind::Ellipse : Figure::Kind::Line);
      }
      if (matches) return PaintedDial(figures.begin() + begin);
    }
    return std::nullopt;
  }

  // Left, top, right, bottom, as the strokes run clockwise from the top-left corner.
  TRect Border() const {
    return {border[0].from.x, border[0].from.y, border[1].to.x, border[1].to.y};
  }
  // Mark 0 lies at nine o'clock, on the centre's row; mark 3 at twelve, on its column.
  TPoint MarkCentre(int i) const {
    const TRect& b = marks[i].box;
    return {(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2};
  }
  int MarkHalfSize(int i) const { return (marks[i].box.Right - marks[i].box.Left) / 2; }
  TPoint Centre() const { return {MarkCentre(3).x, MarkCentre(0).y}; }
  int Radius() const { return Centre().x - MarkCentre(0).x; }
  // The offset the mark is drawn at, back from the centre.
  TPoint MarkOffset(int i) const {
    return {Centre().x - MarkCentre(i).x, Centre().y - MarkCentre(i).y};
  }

  std::vector<Figure> border;
  std::vector<Figure> marks;
  Figure minute;
  Figure hour;
  Figure second;

 private:
  explicit PaintedDial(std::vector<Figure>::const_iterator first)
      : border(first, first + 4),
        marks(first + 4, first + 16),
        minute(first[16]),
        hour(first[17]),
        second(first[18]) {}
};
