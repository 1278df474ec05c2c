#pragma once

#include "ProgramForm.h"
#include "RecordingToolkit.h"
#include "VirtualClockFixture.h"

// The clock on the virtual loop and a toolkit with no desktop under it: the program's
// figures and state, on any system.
class RecordedClockFixture : public VirtualClockFixture {
 protected:
  velmora::platform::RecordingToolkit toolkit{{{":/forms/TFORM1", ProgramFormDescription()}}};
};
