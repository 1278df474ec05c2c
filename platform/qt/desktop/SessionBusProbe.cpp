#include "SessionBusProbe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace velmora::platform {

namespace {

std::optional<std::string> Unescaped(const std::string& value) {
  std::string plain;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '%') {
      plain += value[i];
      continue;
    }
    if (i + 2 >= value.size()) return std::nullopt;
    const std::string hex = value.substr(i + 1, 2);
    char* end = nullptr;
    const long byte = std::strtol(hex.c_str(), &end, 16);
    if (end != hex.c_str() + 2) return std::nullopt;
    plain += static_cast<char>(byte);
    i += 2;
  }
  return plain;
}

// The socket of a single "unix:path=" or "unix:abstract=" address.
std::optional<sockaddr_un> UnixSocketOf(const std::string& address) {
  if (address.find(';') != std::string::npos || address.rfind("unix:", 0) != 0) return std::nullopt;
  sockaddr_un socket{};
  socket.sun_family = AF_UNIX;
  std::size_t start = 5;
  while (start <= address.size()) {
    const std::size_t end = std::min(address.find(',', start), address.size());
    const std::string pair = address.substr(start, end - start);
    const std::size_t equals = pair.find('=');
    const std::string key = pair.substr(0, equals);
    if (equals != std::string::npos && (key == "path" || key == "abstract")) {
      const std::optional<std::string> name = Unescaped(pair.substr(equals + 1));
      const std::size_t offset = key == "abstract" ? 1 : 0;
      if (!name || name->empty() || name->size() + offset >= sizeof socket.sun_path)
        return std::nullopt;
      std::memcpy(socket.sun_path + offset, name->data(), name->size());
      return socket;
    }
    start = end + 1;
  }
  return std::nullopt;
}

bool Wait(int fd, short events, int timeoutMs) {
  pollfd watched{fd, events, 0};
  return poll(&watched, 1, timeoutMs) == 1;
}

}  // namespace

bool SessionBusIsSilent(const std::string& address, int timeoutMs) {
  const std::optional<sockaddr_un> target = UnixSocketOf(address);
  if (!target) return false;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool silent = false;
  const auto* where = reinterpret_cast<const sockaddr*>(&*target);
  const socklen_t length = target->sun_path[0]
                               ? sizeof *target
                               : static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 +
                                                        std::strlen(target->sun_path + 1));
  const bool connected =
      connect(fd, where, length) == 0 || (errno == EINPROGRESS && Wait(fd, POLLOUT, timeoutMs));
  if (connected) {
    // The opening of the handshake, as libdbus sends it; any reply at all will do.
    const std::string hello = std::string(1, '\0') + "AUTH\r\n";
    silent =
        send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(hello.size()) ||
        !Wait(fd, POLLIN, timeoutMs);
  }
  close(fd);
  return silent;
}

}  // namespace velmora::platform
