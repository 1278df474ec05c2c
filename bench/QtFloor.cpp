// The least a Qt Widgets window of the clock's make-up costs while it ticks: the clock's
// window size, a "?" button at the hub and a framed label whose text is set once a second,
// with nothing drawn on the ground. It runs Qt as the clock does: pictures as plain requests,
// Qt's own event loop. What the clock spends beyond it is its own.
//
// With --border it also draws the clock's moving border, a 10-pixel yellow frame that steps
// 5 pixels inwards a second and springs back by the button, and hands Qt only the strips a
// step changes: what any Qt program costs the X server to show those pixels.

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int kClientWidth = 371;
constexpr int kClientHeight = 370;
constexpr QRect kButton(175, 175, 20, 20);
constexpr QRect kPanel(86, 88, 200, 28);
constexpr int kPen = 10;
constexpr int kInset = 10;
constexpr int kStep = 5;

QRect FrameAt(int steps) {
  const int inset = kInset + steps * kStep;
  return QRect(QPoint(inset, inset), QPoint(kClientWidth - inset, kClientHeight - inset));
}

// The strips one frame's sides cover, round caps and all.
QRegion Sides(const QRect& frame) {
  const int half = kPen / 2 + 1;
  const QRect outer = frame.adjusted(-half, -half, half, half);
  const QRect inner = frame.adjusted(half, half, -half, -half);
  return QRegion(outer).subtracted(QRegion(inner));
}

class BorderGround final : public QWidget {
 public:
  void Step() {
    const QRect old = FrameAt(steps_);
    steps_ = FrameAt(steps_ + 1).left() >= kButton.left() ? 0 : steps_ + 1;
    update(Sides(old).united(Sides(FrameAt(steps_))));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(Qt::yellow, kPen, Qt::SolidLine, Qt::RoundCap));
    painter.drawRect(FrameAt(steps_));
  }

 private:
  int steps_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_XCB_NO_MITSHM", "1", 0);
  setenv("QT_NO_GLIB", "1", 0);
  const bool border = argc > 1 && std::strcmp(argv[1], "--border") == 0;
  QApplication app(argc, argv);
  BorderGround* const ground = border ? new BorderGround : nullptr;
  const std::unique_ptr<QWidget> owner(ground ? ground : new QWidget);
  QWidget& window = *owner;
  window.setFixedSize(kClientWidth, kClientHeight);
  window.setAutoFillBackground(true);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::black);
  window.setPalette(palette);

  QPushButton button(QStringLiteral("?"), &window);
  button.setGeometry(kButton);
  QLabel panel(&window);
  panel.setGeometry(kPanel);
  panel.setAutoFillBackground(true);
  panel.setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel.setAlignment(Qt::AlignCenter);

  QTimer tick;
  tick.setInterval(1000);
  QObject::connect(&tick, &QTimer::timeout, &panel, [&] {
    panel.setText(
        QDateTime::currentDateTime().toString(QStringLiteral("dddd d MMMM yyyy - H:mm:ss")));
    if (ground) ground->Step();
  });
  window.show();
  tick.start();
  return app.exec();
}
