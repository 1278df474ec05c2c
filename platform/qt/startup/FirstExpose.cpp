#include "FirstExpose.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace velmora::platform {

namespace {

// Sees every event before its receiver. Qt paints an exposed window and sends the picture
// while it delivers the expose, so work queued then runs after the picture has gone.
class FirstExposeWatch final : public QObject {
 public:
  explicit FirstExposeWatch(std::function<void()> work)
      : QObject(QCoreApplication::instance()), work_(std::move(work)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose || !watched->isWindowType() ||
        !static_cast<QWindow*>(watched)->isExposed()) {
      return false;
    }
    QCoreApplication::instance()->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      work_();
      deleteLater();
    });
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

void AfterTheFirstExpose(std::function<void()> work) {
  if (QCoreApplication::instance()) new FirstExposeWatch(std::move(work));
}

}  // namespace velmora::platform
