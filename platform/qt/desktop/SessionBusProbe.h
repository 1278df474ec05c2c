#pragma once

#include <string>

namespace velmora::platform {

// Whether the bus at a D-Bus address answers the first line of its handshake in time. Only
// a bus that takes the connection and then says nothing counts as silent; an address of
// another kind, or one nothing listens on, is left for libdbus to judge, which fails fast.
bool SessionBusIsSilent(const std::string& address, int timeoutMs);

}  // namespace velmora::platform
