#include "QtMessageLoop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimerEvent>

#include "ExtCtrls.h"
#include "FormHost.h"
#include "Forms.h"

namespace velmora::platform {

namespace {
const QEvent::Type kPaintRequest = static_cast<QEvent::Type>(QEvent::registerEventType());
}

TDateTime QtMessageLoop::LocalNow() const { return SystemLocalNow(); }

namespace {
// Timers due this close together are served in one wake-up.
constexpr std::chrono::milliseconds kTogether{1};
}  // namespace

bool QtMessageLoop::StartTimer(TTimer& timer, unsigned intervalMs) {
  StopTimer(timer);
  const Clock::duration interval = std::chrono::milliseconds(intervalMs);
  running_.push_back({&timer, interval, Clock::now() + interval});
  Rearm();
  return true;
}

void QtMessageLoop::StopTimer(TTimer& timer) {
  std::erase_if(running_, [&](const Running& r) { return r.timer == &timer; });
  Rearm();
}

void QtMessageLoop::Rearm() {
  if (running_.empty()) {
    wake_.stop();
    return;
  }
  Clock::time_point first = running_.front().due;
  for (const Running& r : running_) first = std::min(first, r.due);
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(first - Clock::now());
  wake_.start(std::max<std::chrono::milliseconds::rep>(wait.count(), 0), Qt::PreciseTimer, this);
}

void QtMessageLoop::timerEvent(QTimerEvent* event) {
  if (event->timerId() == wake_.timerId()) ServeTimers();
}

// A handler may start or stop timers, or open a modal loop that serves them again: each
// timer's next time is set before its handler runs, and each is looked up afresh.
void QtMessageLoop::ServeTimers() {
  const Clock::time_point now = Clock::now();
  std::vector<std::pair<Clock::time_point, TTimer*>> due;
  for (const Running& r : running_)
    if (r.due <= now + kTogether) due.emplace_back(r.due, r.timer);
  std::stable_sort(due.begin(), due.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& entry : due) {
    const Clock::time_point when = entry.first;
    TTimer* const timer = entry.second;
    const auto it = std::find_if(running_.begin(), running_.end(),
                                 [timer](const Running& r) { return r.timer == timer; });
    if (it == running_.end() || it->due != when) continue;
    // Late ones are not made up for: the next one falls a whole interval after now.
    it->due += it->interval;
    if (it->due <= now) it->due = now + it->interval;
    Rearm();
    timer->Fire();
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
  box.setWindowModality(Qt::ApplicationModal);
  return box.exec() == QMessageBox::Ok ? 1 : 2;
}

}  // namespace velmora::platform
