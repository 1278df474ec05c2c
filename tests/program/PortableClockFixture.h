#pragma once

#include <map>
#include <optional>

#include "ProgramForm.h"
#include "RecordingToolkit.h"
#include "Toolkit.h"
#include "VirtualClockFixture.h"

// The clock on the virtual loop and the toolkit the process installed (the Qt backend, with
// the Qt test main), or else on a toolkit with no desktop under it: the program's figures and
// state, on any system.
class PortableClockFixture : public VirtualClockFixture {
 protected:
  PortableClockFixture() {
    if (!velmora::platform::Toolkit::Installed())
      toolkit.emplace(std::map<String, String>{{":/forms/TFORM1", ProgramFormDescription()}});
  }

  std::optional<velmora::platform::RecordingToolkit> toolkit;
};
