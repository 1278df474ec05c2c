#pragma once

#include <vector>

#include "Graphics.h"

namespace velmora::platform {

// Lists every figure a canvas draws, with the pen (and brush) it was drawn with.
class RecordingSurface final : public DrawingSurface {
 public:
  struct Figure {
    enum class Kind { Line, Ellipse };
    Kind kind;
    TPoint from;  // a line's ends
    TPoint to;
    TRect box;  // an ellipse's box
    TPen pen;
    TBrush brush;
  };

  void Line(TPoint from, TPoint to, const TPen& pen) override {
    figures.push_back({Figure::Kind::Line, from, to, {}, pen, {}});
  }
  void Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) override {
    figures.push_back({Figure::Kind::Ellipse, {}, {}, box, pen, brush});
  }

  std::vector<Figure> Lines() const { return Only(Figure::Kind::Line); }
  std::vector<Figure> Ellipses() const { return Only(Figure::Kind::Ellipse); }
  void Clear() { figures.clear(); }

  std::vector<Figure> figures;

 private:
  std::vector<Figure> Only(Figure::Kind kind) const {
    std::vector<Figure> out;
    for (const Figure& f : figures)
      if (f.kind == kind) out.push_back(f);
    return out;
  }
};

}  // namespace velmora::platform
