#pragma once

#include <string_view>

#include "SysTypes.h"

namespace velmora::platform {

// The literal text between the hour field and the minute field of a time pattern in the
// locale database's notation ("HH:mm", "H.mm", "HH 'h' mm"), quotes removed. Empty when the
// pattern has no hour followed by a minute.
String HourMinuteSeparator(std::string_view timeFormat);

}  // namespace velmora::platform
