#include "FormHost.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>
#include <algorithm>

#include "FirstExpose.h"
#include "FixedFrameHints.h"
#include "Forms.h"
#include "IconFile.h"
#include "ScreenCentre.h"
#include "TaskBarName.h"
#include "UserTime.h"
#include "WindowSize.h"

namespace velmora::platform {

namespace {

// The device pixels to a logical one that the picture is drawn at: the screen's scale where
// it is whole. At a fractional scale a logical pixel covers a varying number of device
// pixels, and figures drawn larger would no longer keep the 96-dpi geometry pixel for pixel:
// there the picture stays at 1x and Qt scales it.
int PictureScale(qreal ratio) {
  const int whole = qRound(ratio);
  return whole >= 1 && qFuzzyCompare(ratio, qreal(whole)) ? whole : 1;
}

// Whether the window's backing store is an image that Qt keeps from one paint to the next and
// reads only while it sends it, so that it may be drawn in at any time: on X with pictures
// sent as plain requests, not shared memory the server reads when it gets to it. Wayland's
// buffers take turns, and the compositor holds the one shown. On the offscreen platform the
// picture keeps its own pixels, under the controls too, for tests to look at.
bool StoreStays() {
  static const bool stays =
      QGuiApplication::platformName() == QLatin1String("xcb") && qgetenv("QT_XCB_NO_MITSHM") == "1";
  return stays;
}

}  // namespace

FormHost::FormHost(TForm& form)
    : form_(form),
      picture_([this](const std::vector<QRect>& rects) {
        // Handed to Qt as one region: each update call merges into the window's dirty region
        // afresh. No changed pixel lies under a visible control, but the rectangles that
        // cover them may reach over one, and Qt would paint the control again for nothing.
        // DrawableRegion keeps the holes it is made from up to date.
        const QRegion drawable = DrawableRegion();
        QRegion region;
        for (const QRect& r : rects) {
          if (std::none_of(drawableHoles_.begin(), drawableHoles_.end(),
                           [&](const QRect& hole) { return hole.intersects(r); }))
            region += r;
          else
            region += drawable & r;
        }
        update(region);
      }),
      // Qt makes the store anew on another screen: the picture keeps its own copy until then.
      scaleWatch_(
          *this, [this] { picture_.Unshare(); }, [this] { FollowScale(); }) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

FormHost& HostOf(FormWindow& window) { return static_cast<FormHost&>(window); }

void FormHost::SetTitle(const String& title) { setWindowTitle(QString::fromStdString(title)); }

void FormHost::SetHint(const String& hint) { setToolTip(QString::fromStdString(hint)); }

void FormHost::SetIcon(const String& resource) {
  iconFile_ = QString::fromStdString(resource);
  if (windowHandle() && windowHandle()->isExposed()) {
    setWindowIcon(IconFromFile(iconFile_));
    return;
  }
  // The sizes a title bar shows at once. The larger ones, for switchers and docks, take most
  // of a millisecond to read, which the first picture need not wait for.
  constexpr int kTitleBarLargest = 32;
  setWindowIcon(IconFromFile(iconFile_, kTitleBarLargest));
  AfterTheFirstExpose([host = QPointer<FormHost>(this), file = iconFile_] {
    if (host && host->iconFile_ == file) host->setWindowIcon(IconFromFile(file));
  });
}

void FormHost::FixFrame() {
  winId();
  ApplyFixedFrameHints(windowHandle());
}

void FormHost::SetIconName(const String& name) {
  NameForTaskBar(*this, QString::fromStdString(name));
}

void FormHost::Show() {
  if (!isVisible()) {
    winId();
    StampUserTime(windowHandle());
  }
  show();
}

void FormHost::CentreOnScreen(int outerWidth, int outerHeight) {
  velmora::platform::CentreOnScreen(*this, QSize(outerWidth, outerHeight));
}

void FormHost::ResizeClient(int width, int height, TColor ground, bool fixedFrame) {
  ground_ = ground;
  picture_.Resize(width, height, ground, PictureScale(devicePixelRatioF()));
  ResizeWindow(*this, width, height, fixedFrame);
}

void FormHost::Invalidate(const TRect& r) {
  picture_.AddToUpdateRegion(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
}

QRegion FormHost::DrawableRegion() const {
  std::vector<QRect> holes;
  for (const TControl* control : form_.Controls()) {
    if (!control->Visible) continue;
    const TRect r = control->BoundsRect();
    holes.emplace_back(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  }
  const QSize size = picture_.ClientSize();
  if (holes != drawableHoles_ || size != drawableSize_) {
    drawable_ = QRegion(QRect(QPoint(0, 0), size));
    for (const QRect& hole : holes) drawable_ -= hole;
    drawableHoles_ = std::move(holes);
    drawableSize_ = size;
  }
  return drawable_;
}

DrawingSurface& FormHost::BeginPaint(TColor ground) {
  paintRegion_ = picture_.BeginPaint(DrawableRegion(), ground);
  recorder_.Figures().clear();
  return recorder_;
}

void FormHost::EndPaint(TColor ground) {
  picture_.EndPaint(paintRegion_, std::move(recorder_.Figures()), ground);
  recorder_.Figures().clear();
}

DrawingSurface& FormHost::WindowSurface() { return picture_.WindowSurface(DrawableRegion()); }

void FormHost::FollowScale() {
  const int scale = PictureScale(devicePixelRatioF());
  if (scale == picture_.Scale()) return;
  // Qt makes the store anew at the new scale too.
  picture_.Unshare();
  picture_.Resize(ClientWidth(), ClientHeight(), ground_, scale);
  form_.Invalidate();
}

void FormHost::paintEvent(QPaintEvent* event) {
  // Where the window's backing store is a 32-bit image at the picture's scale, rows are
  // copied straight into it, without a painter: setting one up costs more than a small
  // paint's rows, a painter's image copy more than the rows it moves, and Qt hands one of many rows
  // to a pool of threads.
  const QImage& pixels = picture_.Pixels();
  const int scale = picture_.Scale();
  const auto toDevice = [scale](const QRect& r) {
    return QRect(r.topLeft() * scale, r.size() * scale);
  };
  QPoint redirection;
  QPaintDevice* device = redirected(&redirection);
  if (device && device->devType() == QInternal::Image) {
    QImage& store = *static_cast<QImage*>(device);
    if (picture_.LostWith(store)) {
      picture_.StoreLost(ground_);
      form_.Invalidate();
    }
    if (picture_.SharesStore(store)) {
      // Qt paints a control with see-through corners over what lies under it, which in the
      // store is what the control drew last: put the ground there first, as the picture's
      // own pixels hold under a control.
      const QRgb ground = ToQRgb(ground_);
      for (const QRect& rect : event->region() - DrawableRegion()) {
        const QRect under = toDevice(rect) & store.rect();
        for (int y = under.top(); y <= under.bottom(); ++y)
          std::fill_n(const_cast<QRgb*>(reinterpret_cast<const QRgb*>(store.constScanLine(y))) +
                          under.left(),
                      under.width(), ground);
      }
      return;
    }
    const QPoint offset = -redirection * scale;
    // The pixels are opaque, so they read the same in any of the three 32-bit layouts.
    const bool sameLayout = store.format() == QImage::Format_RGB32 ||
                            store.format() == QImage::Format_ARGB32 ||
                            store.format() == QImage::Format_ARGB32_Premultiplied;
    if (sameLayout && store.devicePixelRatio() == scale && store.isDetached()) {
      const Rows target(store);
      // Where the store stays as it is between paints, the picture is drawn in it from now
      // on: first it gets the pixels of the whole drawable region.
      const bool share = StoreStays() && offset.isNull() && store.size() == pixels.size();
      const QRegion copied = share ? event->region() + DrawableRegion() : event->region();
      for (const QRect& rect : copied) {
        const QRect inStore = toDevice(rect).translated(offset) & store.rect();
        const QRect from = inStore.translated(-offset) & pixels.rect();
        for (int y = from.top(); y <= from.bottom(); ++y)
          std::copy_n(reinterpret_cast<const QRgb*>(pixels.constScanLine(y)) + from.left(),
                      from.width(), target(y + offset.y()) + from.left() + offset.x());
      }
      if (share) picture_.ShareStore(store);
      return;
    }
  }
  QPainter painter(this);
  // A few rows at a time, for the same pool of threads.
  constexpr int kRowsPerCopy = 48;
  for (const QRect& rect : event->region()) {
    for (int top = rect.top(); top <= rect.bottom(); top += kRowsPerCopy) {
      const QRect rows(rect.left(), top, rect.width(), qMin(kRowsPerCopy, rect.bottom() + 1 - top));
      painter.drawImage(QRectF(rows), pixels, QRectF(toDevice(rows)));
    }
  }
}

void FormHost::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
}

void FormHost::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !leftPressed_) return;
  leftPressed_ = false;
  if (rect().contains(event->position().toPoint())) form_.HostClicked();
}

void FormHost::resizeEvent(QResizeEvent* event) {
  // Qt makes the store anew at the new size before the next paint.
  picture_.Unshare();
  QWidget::resizeEvent(event);
  form_.HostResized(width(), height());
}

void FormHost::closeEvent(QCloseEvent* event) {
  event->ignore();
  form_.Close();
}

void FormHost::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Activating the window gives the focus to its first control again, also after the
  // control lost it by being disabled.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  if (focusWidget() && focusWidget() != this) return;
  if (TControl* control = form_.ActiveControl()) control->SetFocus();
}

}  // namespace velmora::platform
