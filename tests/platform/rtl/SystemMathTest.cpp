/*
 * Checks the extended-precision Cos, Sin and Round: the first two against a table of reference
 * values pulled in at compile time, Round against hand-picked ties, range ends and values it must
 * refuse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "RtlErrors.h"
#include "SystemMath.h"

namespace {

// Rows of the included table fill these fields by position, so swapping cos and sin here would
// still compile.
struct Reference {
  long double angle;
  long double cos;
  long double sin;
};

// From tests/reference/trigonometry.py, with decimal arithmetic: the dial's turns both ways,
// angles up to 1e6, either side of the multiples of pi/2 up to 40, and angles near zero.
const Reference kReference[] = {
#include "sweep_trigonometry.inc"
};

TEST(SystemMathTest, CosAndSinWithinTwoUnitsOfTheLastPlaceOfAnExtendedOne) {
  // Neighbouring 64-bit-significand values just above 1 lie 2^-63 apart, so 2^-62 is two such
  // steps.
  constexpr long double kTolerance = 0x1p-62L;
  int wrong = 0;
  for (const Reference& r : kReference) {
    const long double c = Cos(r.angle);
    const long double s = Sin(r.angle);
    // The count goes up on every miss, but only the first five are printed.
    if ((std::fabs(c - r.cos) > kTolerance || std::fabs(s - r.sin) > kTolerance) && ++wrong <= 5)
      ADD_FAILURE() << "angle " << static_cast<double>(r.angle) << ": cos off by "
                    << static_cast<double>(c - r.cos) << ", sin off by "
                    << static_cast<double>(s - r.sin);
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(Cos(0), 1.0L);
  EXPECT_EQ(Sin(0), 0.0L);
}

TEST(SystemMathTest, RoundGoesToTheNearestIntegerAndHalvesToEven) {
  struct Case {
    long double value;
    std::int64_t expected;
  };
  // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. 2^63 - 1 needs 63 significant bits,
  // which a 53-bit double would round up to 2^63.
  const Case cases[] = {
      {0.5L, 0},
      {1.5L, 2},
      {2.5L, 2},
      {-0.5L, 0},
      {-1.5L, -2},
      {-2.5L, -2},
      {87.49999999999L, 87},
      {87.50000000001L, 88},
      {-87.50000000001L, -88},
      {0.5L - 0x1p-64L, 0},
      {-0x1p63L, std::numeric_limits<std::int64_t>::min()},
      {0x1p63L - 1, std::numeric_limits<std::int64_t>::max()},
  };
  for (const Case& c : cases) EXPECT_EQ(Round(c.value), c.expected) << static_cast<double>(c.value);
}

TEST(SystemMathTest, RoundRefusesWhatNoInt64Holds) {
  const long double refused[] = {
      0x1p63L, -0x1p63L - 2, std::numeric_limits<long double>::infinity(),
      -std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::quiet_NaN()};
  for (const long double value : refused)
    EXPECT_THROW(Round(value), EInvalidOp) << static_cast<double>(value);
}

}  // namespace
