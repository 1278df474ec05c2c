#pragma once

#include <vector>

#include "PaintedDial.h"
#include "VirtualLoop.h"
#include "shell/UVelmora.h"

using velmora::platform::VirtualLoop;

// Records every figure with what the tick had done when it was drawn: how many paints the
// loop had served, and the date panel's caption.
class TickTrace final : public velmora::platform::DrawingSurface {
 public:
  struct Moment {
    int paintsServed;
    String caption;
  };

  explicit TickTrace(const VirtualLoop& loop) : loop_(loop) {}

  void Line(TPoint from, TPoint to, const TPen& pen) override {
    recording.Line(from, to, pen);
    Note();
  }
  void Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) override {
    recording.Ellipse(box, pen, brush);
    Note();
  }
  void Clear() {
    recording.Clear();
    moments.clear();
  }

  // The figures drawn before the loop served more than `paintsServed` paints.
  std::vector<Figure> DrawnBeforePaint(int paintsServed) const {
    std::vector<Figure> out;
    for (std::size_t i = 0; i < moments.size(); ++i)
      if (moments[i].paintsServed <= paintsServed) out.push_back(recording.figures[i]);
    return out;
  }

  RecordingSurface recording;
  std::vector<Moment> moments;

 private:
  void Note() { moments.push_back({loop_.PaintsServed(), Form1->Panel1->Caption}); }

  const VirtualLoop& loop_;
};
