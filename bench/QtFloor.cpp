// The least a Qt Widgets window of the clock's make-up costs while it ticks: the clock's
// window size, a "?" button at the hub and a framed label whose text is set once a second,
// with nothing drawn on the ground. It runs Qt as the clock does: pictures as plain requests,
// Qt's own event loop. What the clock spends beyond it is its own.

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

constexpr int kClientWidth = 371;
constexpr int kClientHeight = 370;
constexpr QRect kButton(175, 175, 20, 20);
constexpr QRect kPanel(86, 88, 200, 28);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_XCB_NO_MITSHM", "1", 0);
  setenv("QT_NO_GLIB", "1", 0);
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(kClientWidth, kClientHeight);
  window.setAutoFillBackground(true);
  QPalette ground = window.palette();
  ground.setColor(QPalette::Window, Qt::black);
  window.setPalette(ground);

  QPushButton button(QStringLiteral("?"), &window);
  button.setGeometry(kButton);
  QLabel panel(&window);
  panel.setGeometry(kPanel);
  panel.setAutoFillBackground(true);
  panel.setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel.setAlignment(Qt::AlignCenter);

  QTimer tick;
  tick.setInterval(1000);
  QObject::connect(&tick, &QTimer::timeout, &panel, [&panel] {
    panel.setText(
        QDateTime::currentDateTime().toString(QStringLiteral("dddd d MMMM yyyy - H:mm:ss")));
  });
  window.show();
  tick.start();
  return app.exec();
}
