#include "SettingsWatcher.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include "FormatSettings.h"

namespace velmora::platform {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalSettings = QStringLiteral("org.freedesktop.portal.Settings");
// GNOME keeps the formats locale (dates, times, numbers) apart from the language.
const QString kGnomeLocaleNamespace = QStringLiteral("org.gnome.system.locale");
const QString kGnomeRegionKey = QStringLiteral("region");

const QString kLocaleService = QStringLiteral("org.freedesktop.locale1");
const QString kLocalePath = QStringLiteral("/org/freedesktop/locale1");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kLocaleProperty = QStringLiteral("Locale");

// libdbus would otherwise fall back to launching a bus of its own (autolaunch), which can
// block or leave a daemon behind; connect only to a bus that is already there.
bool SessionBusAnnounced() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/bus"));
}

bool SystemBusAnnounced() {
  return !qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS") ||
         QFileInfo::exists(QStringLiteral("/run/dbus/system_bus_socket"));
}

// The locale that decides time formats, from "NAME=value" assignments as locale.conf holds
// them; empty when none is set.
QString TimeLocaleOf(const QStringList& assignments) {
  QString lcAll;
  QString lcTime;
  QString lang;
  for (const QString& assignment : assignments) {
    const qsizetype eq = assignment.indexOf(QLatin1Char('='));
    if (eq < 0) continue;
    const QStringView name = QStringView(assignment).left(eq);
    const QString value = assignment.mid(eq + 1);
    if (name == u"LC_ALL") lcAll = value;
    if (name == u"LC_TIME") lcTime = value;
    if (name == u"LANG") lang = value;
  }
  if (!lcAll.isEmpty()) return lcAll;
  if (!lcTime.isEmpty()) return lcTime;
  return lang;
}

void ReadTimeSeparatorOf(const QString& localeName) {
  if (localeName.isEmpty())
    GetTimeSeparator();
  else
    GetTimeSeparatorFor(localeName.toStdString());
}

class SettingsWatcher final : public QObject {
  Q_OBJECT

 public:
  explicit SettingsWatcher(QObject* parent) : QObject(parent) {
    if (SessionBusAnnounced()) {
      // The slot's argument type is looked up by name, so it must be known before connecting.
      qRegisterMetaType<QDBusVariant>();
      QDBusConnection session = QDBusConnection::sessionBus();
      if (session.isConnected())
        session.connect(kPortalService, kPortalPath, kPortalSettings,
                        QStringLiteral("SettingChanged"), this,
                        SLOT(PortalSettingChanged(QString, QString, QDBusVariant)));
    }
    if (SystemBusAnnounced()) {
      QDBusConnection system = QDBusConnection::systemBus();
      if (system.isConnected())
        system.connect(kLocaleService, kLocalePath, kProperties,
                       QStringLiteral("PropertiesChanged"), this,
                       SLOT(LocalePropertiesChanged(QString, QVariantMap, QStringList)));
    }
  }

 private slots:
  // The portal relays the desktop's settings; GNOME's region is a locale name, empty when
  // the formats follow the language.
  void PortalSettingChanged(const QString& settingNamespace, const QString& key,
                            const QDBusVariant& value) {
    if (settingNamespace != kGnomeLocaleNamespace || key != kGnomeRegionKey) return;
    ReadTimeSeparatorOf(value.variant().toString());
  }

  // systemd-localed sends the whole new Locale list with the change.
  void LocalePropertiesChanged(const QString& interfaceName, const QVariantMap& changed,
                               const QStringList&) {
    if (interfaceName != kLocaleService) return;
    const auto locale = changed.constFind(kLocaleProperty);
    if (locale == changed.constEnd()) return;
    ReadTimeSeparatorOf(TimeLocaleOf(locale->toStringList()));
  }
};

}  // namespace

void WatchSettingChanges() {
  static bool watching = false;
  if (watching || !QCoreApplication::instance()) return;
  watching = true;
  new SettingsWatcher(QCoreApplication::instance());
}

}  // namespace velmora::platform

#include "SettingsWatcher.moc"
