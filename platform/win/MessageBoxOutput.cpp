/*
 * Keeps the process-wide pointer to the output that shows message boxes. The pointer is not owned:
 * uninstall an output before destroying it.
 */
#include "MessageBoxOutput.h"

#include "RtlErrors.h"

namespace velmora::platform {

namespace {
MessageBoxOutput* current = nullptr;
}

MessageBoxOutput& MessageBoxOutput::Current() {
  if (!current) throw Exception("No message box output is installed");
  return *current;
}

MessageBoxOutput* MessageBoxOutput::Installed() { return current; }

void MessageBoxOutput::Install(MessageBoxOutput* output) { current = output; }

}  // namespace velmora::platform
