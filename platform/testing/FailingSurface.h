#pragma once

#include <optional>
#include <utility>

#include "Classes.h"
#include "Graphics.h"

// Hands every figure on to another surface; once armed, the next figure throws instead, as a
// drawing device that fails under the canvas.
class FailingSurface final : public velmora::platform::DrawingSurface {
 public:
  explicit FailingSurface(velmora::platform::DrawingSurface& next) : next_(next) {}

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

  velmora::platform::DrawingSurface& next_;
  std::optional<String> failure_;
};
