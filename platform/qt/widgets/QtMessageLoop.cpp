#include "QtMessageLoop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QTimerEvent>

#include "ExtCtrls.h"
#include "FixedFrameHints.h"
#include "FormHost.h"
#include "Forms.h"

namespace velmora::platform {

namespace {
const QEvent::Type kPaintRequest = static_cast<QEvent::Type>(QEvent::registerEventType());
}

TDateTime QtMessageLoop::LocalNow() const { return SystemLocalNow(); }

namespace {
TimerSchedule::Time Now() {
  return std::chrono::duration_cast<TimerSchedule::Time>(
      std::chrono::steady_clock::now().time_since_epoch());
}
}  // namespace

bool QtMessageLoop::StartTimer(TTimer& timer, unsigned intervalMs) {
  schedule_.Start(timer, std::chrono::milliseconds(intervalMs), Now());
  Rearm();
  return true;
}

void QtMessageLoop::StopTimer(TTimer& timer) {
  schedule_.Stop(timer);
  Rearm();
}

void QtMessageLoop::Rearm() {
  const std::optional<TimerSchedule::Time> first = schedule_.NextDue();
  if (!first) {
    wake_.stop();
    return;
  }
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*first - Now());
  wake_.start(std::max<std::chrono::milliseconds::rep>(wait.count(), 0), Qt::PreciseTimer, this);
}

void QtMessageLoop::timerEvent(QTimerEvent* event) {
  if (event->timerId() == wake_.timerId()) ServeTimers();
}

// A handler may start or stop timers, or open a modal loop that serves them again: each
// timer's next time is set before its handler runs.
void QtMessageLoop::ServeTimers() {
  const TimerSchedule::Time now = Now();
  for (const TimerSchedule::Event& event : schedule_.DueBy(now)) {
    if (!schedule_.Take(event, now)) continue;
    Rearm();
    event.timer->Fire();
  }
  Rearm();
}

void QtMessageLoop::PostPaint(TForm& form) {
  paintsDue_.insert(&form);
  if (paintRequestPosted_) return;
  paintRequestPosted_ = true;
  // Ahead of Qt's own request to bring the screen up to date, which it posts at low
  // priority: what a handler drew and what the paint after it draws reach the display
  // together.
  QCoreApplication::postEvent(this, new QEvent(kPaintRequest));
}

void QtMessageLoop::CancelPaint(TForm& form) { paintsDue_.remove(&form); }

bool QtMessageLoop::event(QEvent* event) {
  if (event->type() != kPaintRequest) return QObject::event(event);
  paintRequestPosted_ = false;
  while (!paintsDue_.isEmpty()) {
    TForm* form = *paintsDue_.begin();
    paintsDue_.erase(paintsDue_.begin());
    form->ServePaint();
  }
  return true;
}

void QtMessageLoop::Run() { QCoreApplication::exec(); }

void QtMessageLoop::Quit() { QCoreApplication::quit(); }

int QtMessageLoop::ShowMessageBox(const MessageBoxRequest& request) {
  QMessageBox box(request.owner ? &HostOf(static_cast<TForm*>(request.owner)->Window()) : nullptr);
  box.setWindowTitle(QString::fromStdString(request.caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(request.text));
  box.setIcon((request.type & 0xF0) == 0x10 ? QMessageBox::Critical : QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Ok);
  // A message box offers only to be closed, and its button bears no picture.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  box.setWindowModality(Qt::ApplicationModal);
  // Owned by a window, the box goes with it, with no task-bar button of its own.
  if (request.owner) {
    box.winId();
    ApplyOwnedBoxHints(box.windowHandle());
  }
  return box.exec() == QMessageBox::Ok ? 1 : 2;
}

}  // namespace velmora::platform
