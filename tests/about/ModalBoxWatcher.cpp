/*
 * Polls Qt's active modal widget every 5 ms from a timer, which keeps firing inside a message
 * box's own event loop.
 */
#include "ModalBoxWatcher.h"

#include <QApplication>
#include <algorithm>

ModalBoxWatcher::ModalBoxWatcher(std::function<void(QMessageBox&)> onFirst)
    : onFirst_(std::move(onFirst)) {
  poll_.setInterval(5);
  connect(&poll_, &QTimer::timeout, this, &ModalBoxWatcher::Look);
  poll_.start();
}

void ModalBoxWatcher::Look() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  std::erase_if(known_, [](const QPointer<QMessageBox>& seen) { return seen.isNull(); });
  if (!box || std::find(known_.begin(), known_.end(), box) != known_.end()) return;
  known_.push_back(box);
  seen_.push_back({box->windowTitle(), box->text()});
  if (seen_.size() > 1) {
    box->reject();
    return;
  }
  // The QPointer turns null if the box is destroyed before this timer fires, so the callback gets
  // a live one.
  QTimer::singleShot(0, this, [this, box = QPointer<QMessageBox>(box)] {
    if (box) onFirst_(*box);
  });
}
