// The watcher connects to the message buses once per process, so this test has a main of its
// own: it starts two private dbus-daemons, one standing for the session bus and one for the
// system bus, before anything in the process uses a bus.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "FormatSettings.h"
#include "ProbeRun.h"
#include "QtBackend.h"
#include "SettingsWatcher.h"

using velmora::platform::SetTimeSeparator;
using velmora::platform::WatchSettingChanges;

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kLocaleService = QStringLiteral("org.freedesktop.locale1");
const QString kLocalePath = QStringLiteral("/org/freedesktop/locale1");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// Runs a dbus-daemon as a child process for as long as the object lives. The address it prints is
// the one way to reach it, and an empty address means that it didn't start.
class PrivateBus final {
 public:
  PrivateBus() {
    // Without --nofork the daemon would leave this child process behind, and terminating the child
    // would no longer stop it.
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
    // Output may arrive in pieces, so this waits for a whole line. If the daemon fails to start,
    // exits or stays silent until the timeout, the loop ends and the address stays empty.
    while (daemon_.waitForStarted() && !daemon_.canReadLine() && daemon_.waitForReadyRead()) {
    }
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  }
  ~PrivateBus() {
    daemon_.terminate();
    // A daemon that doesn't react to the polite request is killed, and the last wait lets it
    // finish before the QProcess is destroyed.
    if (!daemon_.waitForFinished()) daemon_.kill();
    daemon_.waitForFinished();
  }
  const QString& Address() const { return address_; }

 private:
  QProcess daemon_;
  QString address_;
};

// The buses, the stand-ins for the desktop portal and for systemd-localed, and a connection
// with no well-known name for announcements that must not count.
struct Buses final {
  // The two buses come before the connections, because members are initialised in order of
  // declaration and the connections need the addresses.
  PrivateBus session;
  PrivateBus system;
  QDBusConnection portal = QDBusConnection::connectToBus(session.Address(), "portal");
  QDBusConnection localed = QDBusConnection::connectToBus(system.Address(), "localed");
  QDBusConnection stranger = QDBusConnection::connectToBus(session.Address(), "stranger");

  // Qt keeps named connections in a list of its own, so they must be dropped by name. This body
  // runs before the members are destroyed, so the connections close while the daemons still run.
  ~Buses() {
    for (const char* name : {"portal", "localed", "stranger"})
      QDBusConnection::disconnectFromBus(QString::fromLatin1(name));
  }
};

// Held by pointer so that the daemons start in SetUp and stop in TearDown, both while main's
// QCoreApplication exists.
std::unique_ptr<Buses> buses;

class BusEnvironment final : public testing::Environment {
 public:
  void SetUp() override {
    buses = std::make_unique<Buses>();
    ASSERT_FALSE(buses->session.Address().isEmpty()) << "dbus-daemon did not start";
    ASSERT_FALSE(buses->system.Address().isEmpty()) << "dbus-daemon did not start";
    // Qt opens its session and system bus connections on first use and then keeps them, so the
    // addresses must be in the environment before WatchSettingChanges runs.
    qputenv("DBUS_SESSION_BUS_ADDRESS", buses->session.Address().toUtf8());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", buses->system.Address().toUtf8());
    // The stand-ins hold their names before the watcher looks for them.
    ASSERT_TRUE(buses->portal.registerService(kPortalService));
    ASSERT_TRUE(buses->localed.registerService(kLocaleService));
    GetFormatSettingsFor("it_IT");
    WatchSettingChanges();
  }
  void TearDown() override { buses.reset(); }
};

void SendSettingChanged(QDBusConnection& from, const QString& settingNamespace, const QString& key,
                        const QVariant& value) {
  QDBusMessage signal =
      QDBusMessage::createSignal(kPortalPath, kPortalSettings, QStringLiteral("SettingChanged"));
  // The value is wrapped in a QDBusVariant so that it travels as a D-Bus variant; a bare value
  // would change the signal's signature, and receivers that match on it would not get it.
  signal << settingNamespace << key << QVariant::fromValue(QDBusVariant(value));
  from.send(signal);
}

void AnnounceRegion(const QString& region) {
  SendSettingChanged(buses->portal, QStringLiteral("org.gnome.system.locale"),
                     QStringLiteral("region"), region);
}

void AnnounceLocaled(const QString& interfaceName, const QVariantMap& changed) {
  QDBusMessage signal =
      QDBusMessage::createSignal(kLocalePath, kProperties, QStringLiteral("PropertiesChanged"));
  // The arguments are the interface, the changed properties with their values, and the names of
  // properties that lost theirs, here none.
  signal << interfaceName << changed << QStringList();
  buses->localed.send(signal);
}

void AnnounceLocale(const QStringList& locale) {
  AnnounceLocaled(kLocaleService, {{QStringLiteral("Locale"), locale}});
}

// Sees every settings announcement on the session bus, whoever sends it. When it has seen
// one, the watcher has been handed every announcement that came before.
class AnnouncementSpy final : public QObject {
  Q_OBJECT

 public:
  AnnouncementSpy() {
    // An empty service name matches any sender, so the spy also hears the stranger, whose
    // announcements the watcher must ignore.
    QDBusConnection::sessionBus().connect(QString(), kPortalPath, kPortalSettings,
                                          QStringLiteral("SettingChanged"), this,
                                          SLOT(Seen(QString, QString, QDBusVariant)));
    QDBusConnection::systemBus().connect(QString(), kLocalePath, kProperties,
                                         QStringLiteral("PropertiesChanged"), this,
                                         SLOT(Seen(QString, QVariantMap, QStringList)));
  }
  bool WaitFor(const QString& key) {
    // Runs the event loop while waiting, up to ten seconds. Names stay in the list, so each wait
    // needs one that hasn't been announced since the spy was made.
    return QTest::qWaitFor([&] { return seen_.contains(key); }, 10'000);
  }

 private slots:
  void Seen(const QString&, const QString& key, const QDBusVariant&) { seen_ << key; }
  // A localed announcement has no single key, so its interface name is noted instead; that is why
  // a marker on this bus is sent as an interface name.
  void Seen(const QString& interfaceName, const QVariantMap&, const QStringList&) {
    seen_ << interfaceName;
  }

 private:
  QStringList seen_;
};

class SettingsWatcherTest : public testing::Test {
 protected:
  // Each test begins with ":" and the Italian names, whatever the one before it left behind.
  void SetUp() override { GetFormatSettingsFor("it_IT"); }

  static bool SeparatorBecomes(const char* expected) {
    // The announcement arrives through the event loop, so the value is checked again and again
    // while events are served, and the result is false after ten seconds.
    return QTest::qWaitFor([&] { return TimeSeparator == expected; }, 10'000);
  }
  static void ExpectItalianNames() {
    // A change announced while running replaces the separator alone, so the names must still be
    // those of it_IT. Index 4 is Thursday, as the week starts with Sunday.
    EXPECT_EQ(LongDayNames[4], "giovedì");
    EXPECT_EQ(LongMonthNames[7], "agosto");
  }
};

TEST_F(SettingsWatcherTest, PortalRegionChangeRereadsTheSeparator) {
  AnnounceRegion(QStringLiteral("fi_FI.UTF-8"));
  EXPECT_TRUE(SeparatorBecomes(".")) << TimeSeparator;
  ExpectItalianNames();
  // An empty region means the formats follow the language: this process's own locale (C).
  AnnounceRegion(QString());
  EXPECT_TRUE(SeparatorBecomes(":")) << TimeSeparator;
  ExpectItalianNames();
}

TEST_F(SettingsWatcherTest, LocaledChangeRereadsTheSeparatorFromLcTime) {
  // LC_TIME wins over LANG, and LANG counts when LC_TIME is absent. The three announcements expect
  // ".", ":" and "." in turn, so each must change the value to pass and none can succeed on what
  // was there before.
  AnnounceLocale({QStringLiteral("LANG=it_IT.UTF-8"), QStringLiteral("LC_TIME=da_DK.UTF-8")});
  EXPECT_TRUE(SeparatorBecomes(".")) << TimeSeparator;
  ExpectItalianNames();
  AnnounceLocale({QStringLiteral("LANG=fi_FI.UTF-8"), QStringLiteral("LC_TIME=it_IT.UTF-8")});
  EXPECT_TRUE(SeparatorBecomes(":")) << TimeSeparator;
  AnnounceLocale({QStringLiteral("LANG=fi_FI.UTF-8")});
  EXPECT_TRUE(SeparatorBecomes(".")) << TimeSeparator;
  ExpectItalianNames();
}

TEST_F(SettingsWatcherTest, OtherAnnouncementsAreIgnored) {
  AnnouncementSpy spy;
  SetTimeSeparator("|");  // no locale has it, so any re-read shows
  SendSettingChanged(buses->stranger, QStringLiteral("org.gnome.system.locale"),
                     QStringLiteral("region"), QStringLiteral("fi_FI.UTF-8"));
  // Waits until the stranger's signal has been delivered, so that its effect, if there were one,
  // would show in the final check.
  ASSERT_TRUE(spy.WaitFor(QStringLiteral("region")));
  SendSettingChanged(buses->portal, QStringLiteral("org.gnome.desktop.interface"),
                     QStringLiteral("color-scheme"), 1u);
  SendSettingChanged(buses->portal, QStringLiteral("org.gnome.desktop.interface"),
                     QStringLiteral("marker"), 0u);
  // The right interface but a different property, followed by the right property under a different
  // interface; neither may cause a re-read.
  AnnounceLocaled(kLocaleService, {{QStringLiteral("VConsoleKeymap"), QStringLiteral("fi")}});
  AnnounceLocaled(QStringLiteral("org.freedesktop.hostname1"),
                  {{QStringLiteral("Locale"), QStringList{QStringLiteral("LANG=fi_FI.UTF-8")}}});
  AnnounceLocaled(QStringLiteral("marker"), {});
  ASSERT_TRUE(spy.WaitFor(QStringLiteral("marker")));
  // Serves events that are still queued, so that a late change to the separator would be seen by
  // the next line.
  QCoreApplication::processEvents();
  EXPECT_EQ(TimeSeparator, "|");
}

// Each case runs the probe as a process of its own, with no bus to reach.
TEST(SettingsWatcherWithoutBus, DoesNothing) {
  // An empty runtime directory holds no bus socket. The first case sets no session address, so the
  // search by directory finds nothing, while the second names a socket that does not exist.
  const QTemporaryDir emptyRuntimeDir;
  const QString missing = QStringLiteral("unix:path=") + emptyRuntimeDir.path() + "/none";
  const QList<QList<std::pair<QString, QString>>> cases = {
      {{"XDG_RUNTIME_DIR", emptyRuntimeDir.path()}, {"DBUS_SYSTEM_BUS_ADDRESS", missing}},
      {{"DBUS_SESSION_BUS_ADDRESS", missing}, {"DBUS_SYSTEM_BUS_ADDRESS", missing}},
  };
  // Taken by value because LANG is added to each case's list.
  for (auto env : cases) {
    env.append(std::pair<QString, QString>("LANG", "fi_FI.UTF-8"));
    const QStringList lines = RunLocaleProbe({QStringLiteral("--watch")}, env);
    ASSERT_GE(lines.size(), 1) << "the probe failed";
    // The separator is the Finnish one, so the probe still read its settings after failing to
    // reach a bus.
    EXPECT_EQ(lines[0], ".");
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  const velmora::platform::QtBackend backend;
  // GoogleTest takes ownership of the environment and runs its SetUp inside RUN_ALL_TESTS, by
  // which time the application and the backend above exist.
  testing::AddGlobalTestEnvironment(new BusEnvironment);
  return RUN_ALL_TESTS();
}

#include "SettingsWatcherTest.moc"
