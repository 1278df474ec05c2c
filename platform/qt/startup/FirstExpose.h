#pragma once

#include <functional>

namespace velmora::platform {

// Runs the work once the first window has been exposed and its first picture handed to the
// display: for what nothing on the screen waits for.
void AfterTheFirstExpose(std::function<void()> work);

}  // namespace velmora::platform
