#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

// Watches for application-modal message boxes while a click or key that opens one is still
// being handled. The first box goes to `onFirst`, called from a timer event of its own so
// that the watch goes on meanwhile; every further box is noted and closed at once.
class ModalBoxWatcher final : public QObject {
 public:
  struct Seen {
    QString title;
    QString text;
  };

  explicit ModalBoxWatcher(std::function<void(QMessageBox&)> onFirst);

  const std::vector<Seen>& Boxes() const { return seen_; }

 private:
  void Look();

  std::function<void(QMessageBox&)> onFirst_;
  std::vector<Seen> seen_;
  // Boxes already seen; a closed one drops out, so its address may come again.
  std::vector<QPointer<QMessageBox>> known_;
  QTimer poll_;
};
