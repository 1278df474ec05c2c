#pragma once

#include <optional>
#include <utility>

#include "Classes.h"
#include "Graphics.h"

namespace velmora::platform {

// Hands every figure on to another surface; once armed, the next figure throws instead, as a
// drawing device that fails under the canvas.
class FailingSurface final : public DrawingSurface {
 public:
  explicit FailingSurface(DrawingSurface& next) : next_(next) {}

  void FailNextFigure(String text) { failure_ = std::move(text); }

  void Line(TPoint from, TPoint to, const TPen& pen) override {
    ThrowIfArmed();
    next_.Line(from, to, pen);
  }
  void Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) override {
    ThrowIfArmed();
    next_.Ellipse(box, pen, brush);
  }

 private:
  void ThrowIfArmed() {
    if (!failure_) return;
    const String text = std::move(*failure_);
    failure_.reset();
    throw Exception(text);
  }

  DrawingSurface& next_;
  std::optional<String> failure_;
};

}  // namespace velmora::platform
