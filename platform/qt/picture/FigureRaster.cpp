#include "FigureRaster.h"

#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ImageSurface.h"

namespace velmora::platform {

namespace {

// Coverage marks in the scratch image.
constexpr int kPenMark = 255;
constexpr int kBrushMark = 128;
// Above this many spans the cache starts again.
constexpr std::size_t kMaxSpansHeld = 200000;
// Qt shares out a fill of more than 95 spans among a pool of threads (all but a plain fill of
// an RGB32 image), and waking them costs more than the fill: a line has one span a row, an
// ellipse up to three.
constexpr int kLineBandRows = 90;
constexpr int kEllipseBandRows = 24;

void Draw(QPainter& painter, const CanvasFigure& figure) {
  if (figure.kind == CanvasFigure::Kind::Line) {
    painter.drawLine(figure.a.x, figure.a.y, figure.b.x, figure.b.y);
    return;
  }
  painter.drawEllipse(
      QRectF(figure.a.x, figure.a.y, figure.b.x - figure.a.x, figure.b.y - figure.a.y));
}

// Which of eight pixels read as one word is the first that is not zero.
int FirstNonZero(std::uint64_t eight) {
  return (std::endian::native == std::endian::little ? std::countr_zero(eight)
                                                     : std::countl_zero(eight)) /
         8;
}

// The first marked pixel of the row from x on, or `end`: a figure's box is mostly clear, and
// eight clear pixels are passed over at a time.
int NextMark(const uchar* row, int x, int end) {
  while (x + 8 <= end) {
    std::uint64_t eight;
    std::memcpy(&eight, row + x, sizeof eight);
    if (eight) return x + FirstNonZero(eight);
    x += 8;
  }
  while (x < end && !row[x]) ++x;
  return x;
}

// The end of the run of `mark` that starts at x, eight pixels at a time.
int RunEnd(const uchar* row, int x, int end, uchar mark) {
  const std::uint64_t marks = 0x0101010101010101ull * mark;
  while (x + 8 <= end) {
    std::uint64_t eight;
    std::memcpy(&eight, row + x, sizeof eight);
    if (const std::uint64_t other = eight ^ marks) return x + FirstNonZero(other);
    x += 8;
  }
  while (x < end && row[x] == mark) ++x;
  return x;
}

// The columns from `first` up to `last` on a row hold every pixel a slanted line may cover
// there, with a margin for Qt's rounding: the points within half the pen's width of the
// segment. Most of such a line's box lies outside them.
struct Reach {
  int first = 0;
  int last = 0;
};
class LineReach final {
 public:
  explicit LineReach(const CanvasFigure& line)
      : radius_(std::max(line.pen.Width, 1) / 2.0 + kMargin),
        ax_(line.a.x),
        ay_(line.a.y),
        dx_(line.b.x - ax_),
        dy_(line.b.y - ay_) {
    // Along the segment the reach's sides move by a fixed step a row: within the radius of its
    // line, and between the lines through its ends square to it.
    const double length = std::sqrt(dx_ * dx_ + dy_ * dy_);
    sideStep_ = dx_ / dy_;
    sideHalf_ = std::abs(radius_ * length / dy_);
    endStep_ = -dy_ / dx_;
    const double far = length * length / dx_;
    endLow_ = std::min(0.0, far);
    endHigh_ = std::max(0.0, far);
  }

  Reach OnRow(int y) const {
    const double ry = y + 0.5 - ay_;
    double low = INFINITY, high = -INFINITY;
    const auto add = [&](double from, double to) {
      low = std::min(low, from);
      high = std::max(high, to);
    };
    // The round ends.
    for (const double end : {0.0, 1.0}) {
      const double off = ry - end * dy_;
      if (std::abs(off) <= radius_) {
        const double half = std::sqrt(radius_ * radius_ - off * off);
        add(ax_ + end * dx_ - half, ax_ + end * dx_ + half);
      }
    }
    // The band along the segment, measured from the line's first column.
    const double side = sideStep_ * ry, end = endStep_ * ry;
    const double from = std::max(side - sideHalf_, end + endLow_);
    const double to = std::min(side + sideHalf_, end + endHigh_);
    if (from <= to) add(ax_ + from, ax_ + to);
    if (low > high) return {};
    // Truncated, one column more either way than rounding outwards would give.
    return {static_cast<int>(low) - 2, static_cast<int>(high) + 3};
  }

 private:
  static constexpr double kMargin = 2.5;
  double radius_, ax_, ay_, dx_, dy_;
  double sideStep_ = 0, sideHalf_ = 0, endStep_ = 0, endLow_ = 0, endHigh_ = 0;
};

QPen PenOf(const QColor& colour, int width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

QRect FigureBounds(const CanvasFigure& figure) {
  // Qt draws an ellipse with a pen of one pixel by its own scan, which reaches well past a
  // flat box, and one over an inverted box anywhere: such an ellipse may touch anything,
  // and its coverage says exactly where it does. Wider pens stroke the box's outline.
  if (figure.kind == CanvasFigure::Kind::Ellipse &&
      (figure.pen.Width <= 1 || FigureRaster::InvertedBox(figure)))
    return QRect(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21);
  const int margin = figure.pen.Width + 2;
  return QRect(QPoint(figure.a.x, figure.a.y), QPoint(figure.b.x, figure.b.y))
      .normalized()
      .adjusted(-margin, -margin, margin, margin);
}

namespace {

void SetUpFor(QPainter& painter, const CanvasFigure& figure) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setCompositionMode(figure.pen.Mode == pmNotXor
                                 ? QPainter::RasterOp_NotSourceXorDestination
                                 : QPainter::CompositionMode_Source);
  painter.setPen(PenOf(ToQColor(figure.pen.Color), figure.pen.Width));
  if (figure.kind == CanvasFigure::Kind::Ellipse) painter.setBrush(ToQColor(figure.brush));
}

}  // namespace

void PaintFigure(QImage& image, const CanvasFigure& figure, const QRegion& clip) {
  QPainter painter(&image);
  painter.setClipRegion(clip);
  SetUpFor(painter, figure);
  Draw(painter, figure);
}

void PaintFigureInBands(QImage& image, const CanvasFigure& figure, const QRegion& clip) {
  const QRect area = FigureBounds(figure) & image.rect();
  // A plain fill of the picture's format Qt does alone; a raster operation it shares out too.
  const bool alone = image.format() == QImage::Format_RGB32 && figure.pen.Mode != pmNotXor;
  const int band = alone                                     ? std::max(area.height(), 1)
                   : figure.kind == CanvasFigure::Kind::Line ? kLineBandRows
                                                             : kEllipseBandRows;
  QPainter painter(&image);
  SetUpFor(painter, figure);
  for (int top = area.top(); top <= area.bottom(); top += band) {
    const QRegion inBand =
        clip & QRect(area.left(), top, area.width(), std::min(band, area.bottom() + 1 - top));
    if (inBand.isEmpty()) continue;
    painter.setClipRegion(inBand);
    Draw(painter, figure);
  }
}

const std::vector<QRect>& FigureRaster::Coverage::Cover() {
  if (!cover_) {
    std::vector<Span> spans(brush.begin(), brush.end());
    spans.insert(spans.end(), pen.begin(), pen.end());
    cover_ = CoverRects(std::move(spans));
  }
  return *cover_;
}

std::size_t FigureRaster::KeyHash::operator()(const Key& key) const {
  const auto [kind, ax, ay, bx, by, width] = key;
  std::size_t hash = 0;
  for (const int part : {kind, ax, ay, bx, by, width})
    hash = (hash ^ static_cast<unsigned>(part)) * 0x100000001B3ull;
  return hash;
}

FigureRaster::Coverage& FigureRaster::Of(const CanvasFigure& figure, QSize device) {
  if (device_ != device) {
    maskPainter_.reset();
    device_ = device;
    mask_ = QImage(device.width(), std::max(kLineBandRows, kEllipseBandRows),
                   QImage::Format_Grayscale8);
    mask_.fill(0);
    cache_.clear();
    straightEnds_.clear();
    spansHeld_ = 0;
  }
  const Key key{static_cast<int>(figure.kind),
                figure.a.x,
                figure.a.y,
                figure.b.x,
                figure.b.y,
                figure.pen.Width};
  if (const auto it = cache_.find(key); it != cache_.end()) return it->second;
  Coverage coverage = Rasterise(figure, FigureBounds(figure) & QRect(QPoint(0, 0), device));
  spansHeld_ += coverage.pen.size() + coverage.brush.size();
  return cache_.emplace(key, std::move(coverage)).first->second;
}

void FigureRaster::Trim() {
  if (spansHeld_ <= kMaxSpansHeld) return;
  cache_.clear();
  straightEnds_.clear();
  spansHeld_ = 0;
}

FigureRaster::Coverage FigureRaster::Rasterise(const CanvasFigure& figure, QRect area) {
  penMarks_.clear();
  brushMarks_.clear();
  if (figure.pen.Width <= 1) {
    // Qt steps a pen of one pixel from where the figure enters the device, so such a figure
    // is marked on a device that holds as much of it as the real one: a line that lies well
    // inside gets the same pixels on an image of its own box, a fraction of the device's.
    const bool inside = figure.kind == CanvasFigure::Kind::Line && area == FigureBounds(figure);
    const QRect device = inside ? area : QRect(QPoint(0, 0), device_);
    QImage own(device.size(), QImage::Format_Grayscale8);
    own.fill(0);
    QPainter painter(&own);
    Marks(painter, own, figure, area, device.topLeft(), false);
  } else {
    if (!maskPainter_) maskPainter_.emplace(&mask_);
    if (!StraightFromEnds(figure, area))
      Marks(*maskPainter_, mask_, figure, area, QPoint(0, 0), true);
  }
  // Kept for as long as the figure may be drawn again, so no larger than it needs to be.
  return {PackedSpans(penMarks_), PackedSpans(brushMarks_)};
}

bool FigureRaster::StraightFromEnds(const CanvasFigure& figure, QRect area) {
  const bool upright = figure.a.x == figure.b.x, level = figure.a.y == figure.b.y;
  if (figure.kind != CanvasFigure::Kind::Line || upright == level || area != FigureBounds(figure))
    return false;
  // The rows (or columns) at each end of the box that a round end may reach, with a margin.
  const int width = figure.pen.Width, ends = 2 * width + 5;
  if ((upright ? area.height() : area.width()) <= 2 * ends) return false;
  const bool forwards = upright ? figure.b.y > figure.a.y : figure.b.x > figure.a.x;
  auto known = std::find_if(straightEnds_.begin(), straightEnds_.end(), [&](const StraightEnds& e) {
    return e.upright == upright && e.forwards == forwards && e.width == width;
  });
  if (known == straightEnds_.end()) {
    // The shortest line whose ends keep apart, drawn from this one's start: its box, one row or
    // column longer than the two ends, lies inside this one's.
    const int length = 2 * ends - 2 * (width + 2);
    const int step = forwards ? length : -length;
    CanvasFigure shortest = figure;
    shortest.b =
        upright ? TPoint{figure.a.x, figure.a.y + step} : TPoint{figure.a.x + step, figure.a.y};
    const QRect box = FigureBounds(shortest);
    const std::size_t first = penMarks_.size();
    Marks(*maskPainter_, mask_, shortest, box, QPoint(0, 0), true);
    StraightEnds made{upright, forwards, width, box.size(), true, {}};
    int lastRow = -1;
    for (auto s = penMarks_.begin() + first; s != penMarks_.end(); ++s) {
      made.spans.push_back({s->y - box.top(), s->x0 - box.left(), s->x1 - box.left()});
      const Span& r = made.spans.back();
      made.oneRunEachRow =
          made.oneRunEachRow && r.y != lastRow && r.x0 < ends && r.x1 > box.width() - ends;
      lastRow = r.y;
    }
    penMarks_.resize(first);
    known = straightEnds_.insert(straightEnds_.end(), std::move(made));
  }
  const StraightEnds& made = *known;
  if (upright) {
    // The first end's rows, the last of them again down to the last end, and the last end's.
    const int middle = ends - 1, lastEnd = made.box.height() - ends;
    for (const Span& s : made.spans)
      if (s.y < ends)
        penMarks_.push_back({area.top() + s.y, area.left() + s.x0, area.left() + s.x1});
    const auto row = std::equal_range(made.spans.begin(), made.spans.end(), Span{middle, 0, 0},
                                      [](const Span& l, const Span& r) { return l.y < r.y; });
    for (int y = area.top() + ends; y < area.bottom() + 1 - ends; ++y)
      for (auto s = row.first; s != row.second; ++s)
        penMarks_.push_back({y, area.left() + s->x0, area.left() + s->x1});
    for (const Span& s : made.spans)
      if (s.y >= lastEnd)
        penMarks_.push_back(
            {area.bottom() + 1 - made.box.height() + s.y, area.left() + s.x0, area.left() + s.x1});
    return true;
  }
  if (!made.oneRunEachRow) return false;
  // Each row's run starts where the first end says and stops where the last end says.
  const int stretch = area.width() - made.box.width();
  for (const Span& s : made.spans)
    penMarks_.push_back({area.top() + s.y, area.left() + s.x0, area.left() + s.x1 + stretch});
  return true;
}

void FigureRaster::Marks(QPainter& painter, QImage& mask, const CanvasFigure& figure, QRect area,
                         QPoint origin, bool bandAtTop) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setPen(PenOf(QColor(kPenMark, kPenMark, kPenMark), figure.pen.Width));
  painter.setBrush(figure.kind == CanvasFigure::Kind::Ellipse
                       ? QBrush(QColor(kBrushMark, kBrushMark, kBrushMark))
                       : QBrush(Qt::NoBrush));
  // In bands of rows, for the pool of threads.
  const int band = figure.kind == CanvasFigure::Kind::Line ? kLineBandRows : kEllipseBandRows;
  uchar* const bits = mask.bits();
  const qsizetype stride = mask.bytesPerLine();
  // A straight side's box is its reach already.
  const bool slanted = figure.kind == CanvasFigure::Kind::Line && figure.a.x != figure.b.x &&
                       figure.a.y != figure.b.y;
  const std::optional<LineReach> reach = slanted ? std::optional(LineReach(figure)) : std::nullopt;
  for (int top = area.top(); top <= area.bottom(); top += band) {
    const int rows = std::min(band, area.bottom() + 1 - top);
    const QPoint shift(origin.x(), bandAtTop ? top : origin.y());
    CanvasFigure shifted = figure;
    shifted.a = {figure.a.x - shift.x(), figure.a.y - shift.y()};
    shifted.b = {figure.b.x - shift.x(), figure.b.y - shift.y()};
    painter.setClipRect(QRect(area.left() - shift.x(), top - shift.y(), area.width(), rows));
    Draw(painter, shifted);
    for (int y = top; y < top + rows; ++y) {
      uchar* const row = bits + (y - shift.y()) * stride;
      int first = area.left(), last = area.right() + 1;
      if (reach) {
        const Reach columns = reach->OnRow(y);
        first = std::max(first, columns.first);
        last = std::min(last, columns.last);
      }
      const int stop = last - shift.x();
      for (int x = NextMark(row, first - shift.x(), stop); x < stop; x = NextMark(row, x, stop)) {
        const uchar mark = row[x];
        const int x0 = x;
        x = RunEnd(row, x, stop, mark);
        std::memset(row + x0, 0, x - x0);
        (mark == kPenMark ? penMarks_ : brushMarks_).push_back({y, x0 + shift.x(), x + shift.x()});
      }
    }
  }
}

}  // namespace velmora::platform
