/*
 * Keeps the installed source as a bare pointer, so the source must outlive its installation; a
 * later Install replaces it.
 */
#include "LocaleSource.h"

#include "RtlErrors.h"

namespace velmora::platform {

namespace {
const LocaleSource* current = nullptr;
}

const LocaleSource& LocaleSource::Current() {
  if (!current) throw Exception("No locale source is installed");
  return *current;
}

void LocaleSource::Install(const LocaleSource* source) { current = source; }

}  // namespace velmora::platform
