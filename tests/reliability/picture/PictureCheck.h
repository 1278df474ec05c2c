#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "Graphics.h"
#include "RecordingSurface.h"

using velmora::platform::RecordingSurface;

class TForm1;

// Holds the clock's picture against a full paint of its current state on a fresh ground.
// Sees every figure the form's canvas draws, and which of them a paint drew.
class PictureCheck final : public velmora::platform::DrawingSurface {
 public:
  enum class Verdict {
    True,
    Owed,  // the state is ahead of the picture and a paint will bring it up to date
    False,
  };
  struct Result {
    Verdict verdict;
    std::string what;
  };

  // Wraps the form's paint handler; lives no longer than the form.
  explicit PictureCheck(TForm1& form);

  Result Check();

  void Line(TPoint from, TPoint to, const TPen& pen) override;
  void Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) override;

 private:
  using Figure = RecordingSurface::Figure;

  std::vector<Figure> FullPaintFigures(const TPen& startingPen);
  QImage Expected(const std::vector<Figure>& figures) const;

  TForm1& form_;
  bool inPaint_ = false;
  std::vector<Figure> painting_;
  std::vector<Figure> lastPaint_;
  std::vector<Figure> firstPaint_;
  bool firstBorderMayShow_ = true;
};
