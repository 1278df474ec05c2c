// Starts the clock as its entry does, with the locale this process was started with, but on
// the virtual loop; lets it tick once at 9:05:07 on Thursday 5 August 1999 and prints three
// lines: the panel's caption, the text the panel's widget paints, and how many pixels it inked.
#include <QApplication>
#include <cstdint>
#include <cstdio>

#include "FormatSettings.h"
#include "PanelShown.h"
#include "QtBackend.h"
#include "VirtualLoop.h"
#include "shell/UVelmora.h"

using velmora::platform::LocalDateTime;
using velmora::platform::VirtualLoop;

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const velmora::platform::QtBackend backend;
  VirtualLoop loop;
  Application = new TApplication;
  GetFormatSettings();
  Application->CreateForm(Form1);

  const std::int64_t due = loop.DueIn(*Form1->Timer1);
  loop.SetLocalTime(LocalDateTime(1999, 8, 5, 9, 5, 7) - due / 86'400'000.0);
  loop.Advance(due);

  const String caption = Form1->Panel1->Caption;
  const PanelShown shown = ShownBy(*Form1->Panel1);
  std::printf("%s\n%s\n%d\n", caption.c_str(), shown.text.toUtf8().constData(), shown.inkPixels);
  delete Application;
  return 0;
}
