#include <gtest/gtest.h>

#include <cmath>

#include "dial/CosineSine.h"

namespace {

// Within two units of the last place of an extended 1 of the library's own extended sine
// and cosine, over every quarter turn and far from the origin, on either side of it.
TEST(CosineSineTest, AgreesWithTheLibrarysExtendedSineAndCosine) {
  struct Sweep {
    long double from;
    long double step;
    int count;
  };
  const Sweep sweeps[] = {
      {-7.0L, 1.0L / 4096, 14 * 4096},  // the dial's turns, both ways
      {-1e6L, 0.987654321L, 2000000},   // far out
      {1.5707963L, 1e-9L, 2000},        // around pi/2, where the quarter changes
      {-1e-300L, 1e-301L, 20},          // about zero
  };
  constexpr long double kTolerance = 0x1p-62L;
  for (const Sweep& sweep : sweeps) {
    int wrong = 0;
    for (int i = 0; i < sweep.count; ++i) {
      const long double a = sweep.from + i * sweep.step;
      const CosineSine cs = CosineSineOf(a);
      if ((std::fabs(cs.cos - std::cos(a)) > kTolerance ||
           std::fabs(cs.sin - std::sin(a)) > kTolerance) &&
          ++wrong <= 5)
        ADD_FAILURE() << "angle " << static_cast<double>(a);
    }
    EXPECT_EQ(wrong, 0) << "from " << static_cast<double>(sweep.from);
  }
  EXPECT_EQ(CosineSineOf(0).cos, 1.0L);
  EXPECT_EQ(CosineSineOf(0).sin, 0.0L);
}

}  // namespace
