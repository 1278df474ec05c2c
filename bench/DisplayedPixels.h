#pragma once

#include <QObject>
#include <cstdint>

class QWidget;

// Counts the pixels a window hands to the display: the area of every paint event's region,
// which is what the form's host copies from its pixels and what the controls redraw.
class DisplayedPixels final : public QObject {
 public:
  // Watches the host and the controls inside it at the time of the call.
  explicit DisplayedPixels(QWidget& host);

  std::int64_t Host() const { return host_; }
  std::int64_t Controls() const { return controls_; }
  void Reset() { host_ = controls_ = 0; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& hostWidget_;
  std::int64_t host_ = 0;
  std::int64_t controls_ = 0;
};
