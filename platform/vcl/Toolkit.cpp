/*
 * Keeps one unowned pointer to the toolkit in use; Current throws while it is null, Installed
 * returns it as is.
 */
#include "Toolkit.h"

#include "Classes.h"

namespace velmora::platform {

namespace {
Toolkit* current = nullptr;
}

Toolkit& Toolkit::Current() {
  if (!current) throw Exception("No toolkit is installed");
  return *current;
}

Toolkit* Toolkit::Installed() { return current; }

void Toolkit::Install(Toolkit* toolkit) { current = toolkit; }

}  // namespace velmora::platform
