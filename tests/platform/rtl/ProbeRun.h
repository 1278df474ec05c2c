#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// Runs the locale probe with the given variables set on top of this process's environment
// less its locale and bus variables; returns its output lines, or nothing if it failed.
inline QStringList RunLocaleProbe(const QStringList& arguments,
                                  const QList<std::pair<QString, QString>>& variables) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LC_ALL", "LC_TIME", "LANG", "DBUS_SESSION_BUS_ADDRESS",
                           "DBUS_SYSTEM_BUS_ADDRESS", "XDG_RUNTIME_DIR", "DISPLAY"})
    env.remove(QString::fromLatin1(name));
  for (const auto& [name, value] : variables) env.insert(name, value);
  QProcess probe;
  probe.setProcessEnvironment(env);
  probe.start(QStringLiteral(RTL_LOCALE_PROBE), arguments);
  if (!probe.waitForFinished() || probe.exitStatus() != QProcess::NormalExit ||
      probe.exitCode() != 0)
    return {};
  return QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
}
