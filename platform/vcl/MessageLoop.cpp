/*
 * Keeps the loop in use as a plain pointer without owning it: the installer must uninstall it
 * before destroying it.
 */
#include "MessageLoop.h"

#include "Classes.h"

namespace velmora::platform {

namespace {
MessageLoop* current = nullptr;
}

MessageLoop& MessageLoop::Current() {
  if (!current) throw Exception("No message loop is installed");
  return *current;
}

MessageLoop* MessageLoop::Installed() { return current; }

void MessageLoop::Install(MessageLoop* loop) {
  current = loop;
  InstallLocalClock(loop);
}

}  // namespace velmora::platform
