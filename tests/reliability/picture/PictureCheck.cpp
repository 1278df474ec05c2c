#include "PictureCheck.h"

#include <QPainter>
#include <QRegion>
#include <cstring>
#include <sstream>

#include "TestAccess.h"
#include "shell/UVelmora.h"

using velmora::platform::FormHost;
using velmora::platform::HostOf;

namespace {

// A full paint: four border strokes, twelve marks, then the minute, hour and second hands.
constexpr std::size_t kFiguresOfAPaint = 19;
constexpr std::size_t kMinuteHand = 16;
constexpr std::size_t kHourHand = 17;

bool SameLine(const RecordingSurface::Figure& a, const RecordingSurface::Figure& b) {
  return a.from == b.from && a.to == b.to;
}

// Left, top, right, bottom, as the strokes run clockwise from the top-left corner.
TRect Border(const std::vector<RecordingSurface::Figure>& paint) {
  return {paint[0].from.x, paint[0].from.y, paint[1].to.x, paint[1].to.y};
}

bool SamePen(const TPen& a, const TPen& b) { return a.Color == b.Color && a.Mode == b.Mode; }

QRect ToQRect(const TRect& r) { return {r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top}; }

QColor ToColor(TColor c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }

std::string Hex(QRgb pixel) {
  std::ostringstream out;
  out << '#' << std::hex << (pixel & 0xFFFFFF);
  return out.str();
}

}  // namespace

PictureCheck::PictureCheck(TForm1& form) : form_(form) {
  form.Canvas->SetObserver(this);
  form.OnPaint = [this, paint = TNotifyEvent(form.OnPaint)](TObject* sender) {
    inPaint_ = true;
    painting_.clear();
    paint(sender);
    inPaint_ = false;
    lastPaint_ = painting_;
    if (lastPaint_.size() != kFiguresOfAPaint) return;
    if (firstPaint_.empty())
      firstPaint_ = lastPaint_;
    else if (Border(lastPaint_) != Border(firstPaint_))
      firstBorderMayShow_ = false;
  };
}

void PictureCheck::Line(TPoint from, TPoint to, const TPen& pen) {
  if (inPaint_) painting_.push_back({Figure::Kind::Line, from, to, {}, pen, {}});
}

void PictureCheck::Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) {
  if (inPaint_) painting_.push_back({Figure::Kind::Ellipse, {}, {}, box, pen, brush});
}

// The clock's paint handler, run onto a recording so that the clock's pixels are untouched,
// with the pen's colour and mode as a paint began with them. Run only while no paint is
// pending, it leaves the clock as it was: it rewrites the centre and radius with the last
// paint's values (the client size has not changed since, checked in Check), and the pen and
// brush are put back.
std::vector<RecordingSurface::Figure> PictureCheck::FullPaintFigures(const TPen& startingPen) {
  RecordingSurface drawn;
  const TPen pen = *form_.Canvas->Pen;
  const TBrush brush = *form_.Canvas->Brush;
  form_.Canvas->Pen->Color = startingPen.Color;
  form_.Canvas->Pen->Mode = startingPen.Mode;
  form_.Canvas->SetSurface(&drawn);
  form_.FormPaint(&form_);
  form_.Canvas->SetSurface(nullptr);
  *form_.Canvas->Pen = pen;
  *form_.Canvas->Brush = brush;
  return drawn.figures;
}

// A second form, made afresh for each look, of the window's size and ground and without
// controls, painted once through the platform's own paint with those figures. What is under
// test is how the clock's picture is kept between full paints: the not-xor second hand, paints
// of parts of the window, clipping to the controls, erasing, resized pixels. The geometry of
// the figures has tests of its own. The button's rounded corners let the pixels beneath it
// show, and no drawing reaches them: there the ground is expected.
QImage PictureCheck::Expected(const std::vector<Figure>& figures) const {
  TForm fresh(nullptr);
  fresh.Color = form_.Color;
  fresh.ClientWidth = form_.ClientWidth;
  fresh.ClientHeight = form_.ClientHeight;
  fresh.OnPaint = [&](TObject*) {
    TCanvas& canvas = *fresh.Canvas;
    for (const Figure& figure : figures) {
      *canvas.Pen = figure.pen;
      *canvas.Brush = figure.brush;
      if (figure.kind == Figure::Kind::Line) {
        canvas.MoveTo(figure.from.x, figure.from.y);
        canvas.LineTo(figure.to.x, figure.to.y);
      } else {
        canvas.Ellipse(figure.box.Left, figure.box.Top, figure.box.Right, figure.box.Bottom);
      }
    }
  };
  fresh.Repaint();
  QImage expected = HostOf(fresh).Pixels().copy();
  QPainter(&expected).fillRect(ToQRect(form_.Button1->BoundsRect()), ToColor(form_.Color));
  return expected;
}

PictureCheck::Result PictureCheck::Check() {
  const FormHost& host = HostOf(form_);
  if (host.UpdatePending()) return {Verdict::Owed, "a paint is pending"};
  if (lastPaint_.empty()) return {Verdict::Owed, "nothing painted yet"};
  if (lastPaint_.size() != kFiguresOfAPaint)
    return {Verdict::False, "a paint drew " + std::to_string(lastPaint_.size()) + " figures"};
  const TPoint centre{form_.ClientWidth / 2, form_.ClientHeight / 2};
  if (lastPaint_[kMinuteHand].from != centre)
    return {Verdict::False, "the client area changed size and no paint followed"};

  const std::vector<Figure> figures = FullPaintFigures(lastPaint_.front().pen);
  // Moving the clock by whole hours keeps the minute: the tick moves the second hand alone and
  // the hour hand catches up at the next full paint.
  if (SameLine(figures[kMinuteHand], lastPaint_[kMinuteHand]) &&
      !SameLine(figures[kHourHand], lastPaint_[kHourHand]))
    return {Verdict::Owed, "the hour hand waits for the next paint"};

  const QImage& shown = host.Pixels();
  const QImage expected = Expected(figures);
  if (expected.size() != shown.size()) return {Verdict::False, "the fresh form's size differs"};
  // Before the first paint the pen is black: the first paint draws its border black on black,
  // later ones in the not-xor blue. A paint of a part of the window (where the panel was, say)
  // before the border first moves leaves the first border showing beside it, as the platform
  // would; until the border moves or the window is resized, each pixel may show either.
  QImage alsoExpected;
  if (firstBorderMayShow_ && !SamePen(firstPaint_.front().pen, lastPaint_.front().pen))
    alsoExpected = Expected(FullPaintFigures(firstPaint_.front().pen));
  // The panel covers the whole of its rectangle.
  QRegion visible(shown.rect());
  if (form_.Panel1->Visible) visible -= ToQRect(form_.Panel1->BoundsRect());

  int differing = 0;
  QPoint first;
  QRect bounds;
  for (const QRect& rect : visible) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
      if (std::memcmp(a + rect.left(), b + rect.left(), rect.width() * sizeof(QRgb)) == 0) continue;
      const auto* c =
          alsoExpected.isNull() ? b : reinterpret_cast<const QRgb*>(alsoExpected.constScanLine(y));
      for (int x = rect.left(); x <= rect.right(); ++x) {
        if (((a[x] ^ b[x]) & 0xFFFFFF) == 0 || ((a[x] ^ c[x]) & 0xFFFFFF) == 0) continue;
        if (differing++ == 0) first = {x, y};
        bounds |= QRect(x, y, 1, 1);
      }
    }
  }
  if (differing == 0) return {Verdict::True, {}};
  std::ostringstream what;
  what << differing << " pixels differ from a full paint, within (" << bounds.left() << ", "
       << bounds.top() << ")-(" << bounds.right() << ", " << bounds.bottom() << "); at ("
       << first.x() << ", " << first.y() << ") the window shows " << Hex(shown.pixel(first))
       << " where a full paint gives " << Hex(expected.pixel(first));
  return {Verdict::False, what.str()};
}
