#include "HintStyle.h"

#include <QApplication>
#include <QEvent>
#include <QProxyStyle>

#include "ImageSurface.h"

namespace velmora::platform {

namespace {

// Tool tips wait as long as the application's hint pause says.
class HintPauseStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return pause;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
  int pause = 500;
};

class HintSwitch final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    return !enabled && event->type() == QEvent::ToolTip ? true
                                                        : QObject::eventFilter(watched, event);
  }
  bool enabled = true;
};

HintPauseStyle* pauseStyle() {
  static HintPauseStyle* style = [] {
    auto* s = new HintPauseStyle;
    QApplication::setStyle(s);  // the application owns it from here
    return s;
  }();
  return style;
}

HintSwitch* hintSwitch() {
  static HintSwitch* filter = [] {
    auto* f = new HintSwitch;
    f->setParent(qApp);
    qApp->installEventFilter(f);
    return f;
  }();
  return filter;
}

}  // namespace

void ApplyHintColor(TColor color) {
  // A style sheet reaches the tool tip under every style, also the one already shown.
  qApp->setStyleSheet(QStringLiteral("QToolTip { color: black; background-color: %1; "
                                     "border: 1px solid black; }")
                          .arg(ToQColor(color).name()));
}

void ApplyHintPause(int milliseconds) { pauseStyle()->pause = milliseconds; }

void ApplyHintsEnabled(bool enabled) { hintSwitch()->enabled = enabled; }

}  // namespace velmora::platform
