#pragma once

#include "SysTypes.h"

// The program's form description, as resources/UVelmora.dfm holds it.
String ProgramFormDescription();
