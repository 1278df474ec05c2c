#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "Classes.h"
#include "FormDescription.h"
#include "Real48.h"
#include "SysUtils.h"

using velmora::platform::ParseFormDescription;

namespace {

// Every error the layer raises is an Exception, so that one handler catches them all: the
// description reader's, and the run-time library's.
TEST(ExceptionRoot, EveryErrorOfTheLayerIsAnException) {
  const struct {
    const char* name;
    std::function<void()> raise;
  } cases[] = {
      {"description", [] { ParseFormDescription("object", ":/forms/TBROKEN"); }},
      {"conversion", [] { EncodeDate(2026, 2, 31); }},
      {"overflow", [] { Real48{std::ldexp(1.0L, 130)}; }},
      {"invalid operand", [] { Real48{std::numeric_limits<long double>::quiet_NaN()}; }},
  };
  for (const auto& c : cases) {
    bool caught = false;
    try {
      c.raise();
    } catch (const Exception& error) {
      caught = !std::string(error.what()).empty();
    }
    EXPECT_TRUE(caught) << c.name;
  }
}

}  // namespace
