/*
 * Makes the Qt widgets behind forms, buttons and panels, handing each to the caller as its sole
 * owner, and passes the application's name and hint settings on to Qt.
 */
#include "QtToolkit.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "ControlWidgets.h"
#include "FormHost.h"
#include "HintStyle.h"

namespace velmora::platform {

std::unique_ptr<FormWindow> QtToolkit::CreateFormWindow(TForm& form) {
  return std::make_unique<FormHost>(form);
}

std::unique_ptr<ButtonPeer> QtToolkit::CreateButton(std::function<void()> clicked) {
  return std::make_unique<ButtonWidget>(std::move(clicked));
}

std::unique_ptr<PanelPeer> QtToolkit::CreatePanel(const TPanel& panel) {
  return std::make_unique<PanelWidget>(panel);
}

void QtToolkit::SetApplicationName(const String& name) {
  QCoreApplication::setApplicationName(QString::fromStdString(name));
}

void QtToolkit::SetHintsEnabled(bool enabled) { ApplyHintsEnabled(enabled); }

void QtToolkit::SetHintColor(TColor color) { ApplyHintColor(color); }

void QtToolkit::SetHintPause(int milliseconds) { ApplyHintPause(milliseconds); }

// Reads the whole file as raw bytes, without text translation, so embedded zeros survive; a name
// that cannot be opened gives nullopt, while an empty file gives an empty string.
std::optional<String> QtToolkit::Resource(const String& name) const {
  QFile file(QString::fromStdString(name));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  return String(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace velmora::platform
