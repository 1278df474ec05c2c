#include "VersionInfo.h"

const VersionInfo& ExecutableVersionInfo() { return kVersionInfo; }
