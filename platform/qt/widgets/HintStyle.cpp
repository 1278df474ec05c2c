#include "HintStyle.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QProxyStyle>
#include <QToolTip>

#include "QtColour.h"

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
  // The tool tips' own palette, which QToolTip also hands to the tip already shown. An
  // application style sheet would do the same, but it polishes every widget again and so
  // resets the fonts the controls were given.
  QPalette palette = QToolTip::palette();
  palette.setColor(QPalette::ToolTipBase, ToQColor(color));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  QToolTip::setPalette(palette);
}

void ApplyHintPause(int milliseconds) { pauseStyle()->pause = milliseconds; }

void ApplyHintsEnabled(bool enabled) { hintSwitch()->enabled = enabled; }

}  // namespace velmora::platform
