#pragma once

#include <QImage>

#include "TestAccess.h"
#include "VirtualClockFixture.h"

using velmora::platform::HostOf;
using velmora::platform::WidgetOf;

// The clock on the virtual loop and the Qt backend, whose picture the test can read.
class ClockFixture : public VirtualClockFixture {
 protected:
  const QImage& Pixels() const { return HostOf(*Form1).Pixels(); }
};
