#pragma once

#include <future>

namespace velmora::platform {

// A session bus that takes the connection and never answers would hold Qt's D-Bus thread,
// and the window with it, for good: the clock then runs without one. The bus is asked on a
// thread of its own from the moment its address is settled, and the answer is awaited before
// Qt starts, whose start-up may join the bus itself; one that answers takes a round trip on
// a local socket, a slow one is given seconds, not taken for silent.
class SilentSessionBusCheck final {
 public:
  // Starts asking the bus that DBUS_SESSION_BUS_ADDRESS names.
  SilentSessionBusCheck();
  // Waits for the answer, before anything uses the bus; a bus that gave none is replaced by
  // an address that fails at once.
  void ForgetIfSilent();

 private:
  std::future<bool> silent_;
};

}  // namespace velmora::platform
