#include "SilentSessionBusCheck.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ProgramName.h"
#include "SessionBusProbe.h"

namespace velmora::platform {

namespace {

// A loaded machine can keep a working bus from answering for a second or more.
constexpr int kAnswerWithinMs = 3000;

}  // namespace

SilentSessionBusCheck::SilentSessionBusCheck() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address || !*address) return;
  silent_ =
      std::async(std::launch::async, SessionBusIsSilent, std::string(address), kAnswerWithinMs);
}

void SilentSessionBusCheck::ForgetIfSilent() {
  if (!silent_.valid() || !silent_.get()) return;
  std::fprintf(stderr, "%s: the session bus does not answer; running without it.\n",
               velmora::platform::ProgramName().c_str());
  // Not unset: libdbus would start a bus of its own; an address of no known kind fails at once.
  qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("disabled:"));
}

}  // namespace velmora::platform
