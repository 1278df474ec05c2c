#include "QtMessageLoop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimerEvent>

#include "ExtCtrls.h"
#include "FormHost.h"
#include "Forms.h"

namespace {
const QEvent::Type kPaintRequest = static_cast<QEvent::Type>(QEvent::registerEventType());
}

TDateTime QtMessageLoop::LocalNow() const { return SystemLocalNow(); }

bool QtMessageLoop::StartTimer(TTimer& timer, unsigned intervalMs) {
  const int id = startTimer(static_cast<int>(intervalMs), Qt::PreciseTimer);
  if (id == 0) return false;
  timers_[id] = &timer;
  timerIds_[&timer] = id;
  return true;
}

void QtMessageLoop::StopTimer(TTimer& timer) {
  const auto it = timerIds_.find(&timer);
  if (it == timerIds_.end()) return;
  killTimer(it->second);
  timers_.erase(it->second);
  timerIds_.erase(it);
}

void QtMessageLoop::timerEvent(QTimerEvent* event) {
  const auto it = timers_.find(event->timerId());
  if (it != timers_.end()) it->second->Fire();
}

void QtMessageLoop::PostPaint(TForm& form) {
  paintsDue_.insert(&form);
  if (paintRequestPosted_) return;
  paintRequestPosted_ = true;
  QCoreApplication::postEvent(this, new QEvent(kPaintRequest), Qt::LowEventPriority);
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
  QMessageBox box(request.owner ? &request.owner->Host() : nullptr);
  box.setWindowTitle(QString::fromStdString(request.caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(request.text));
  box.setIcon((request.type & 0xF0) == 0x10 ? QMessageBox::Critical : QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  return box.exec() == QMessageBox::Ok ? 1 : 2;
}
