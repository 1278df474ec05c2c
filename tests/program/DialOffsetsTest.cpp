// Every offset the dial can compute, round(cos a × length) and round(sin a × length), for
// every angle it stores and every length from 1 to 4000 pixels, against a table worked out
// with exact arithmetic (tests/reference/trigonometry.py), not with a maths library.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Real48.h"
#include "SystemMath.h"

namespace {

struct Fixed {  // a value times 2^100, as a 128-bit integer
  long long high;
  unsigned long long low;
};

struct Reference {
  long double angle;
  Fixed cos;
  Fixed sin;
};

const Reference kReference[] = {
#include "dial_trigonometry.inc"
};

// The nearest integer to value × length: no product here lies near a half.
std::int64_t RoundedTimes(Fixed value, int length) {
  const __int128 fixed = static_cast<__int128>(value.high) * (__int128{1} << 64) + value.low;
  return static_cast<std::int64_t>((fixed * length + (__int128{1} << 99)) >> 100);
}

// The dial's angles as it computes and stores them: the marks', and each hand's turned to the
// canvas's zero at three o'clock, for every minute and second and every hour of the day.
std::vector<long double> StoredAngles() {
  constexpr long double kTwoPi = 6.283185307179586477L;
  constexpr long double kOneTwelfth = 0.083333333333333333336L;
  constexpr long double kOneSixtieth = 0.016666666666666666667L;
  constexpr long double kThreeHalvesPi = 4.712388980384689858L;
  std::vector<long double> angles;
  for (int i = 0; i <= 11; ++i) angles.push_back(Real48((i * kTwoPi) * kOneTwelfth));
  const auto turned = [&](Real48 angle) { angles.push_back(Real48(angle + kThreeHalvesPi)); };
  for (int n = 0; n < 60; ++n) turned((n * kTwoPi) * kOneSixtieth);
  for (int hour = 0; hour < 24; ++hour)
    for (int minute = 0; minute < 60; ++minute)
      turned(((hour + minute * kOneSixtieth) * kTwoPi) * kOneTwelfth);
  std::sort(angles.begin(), angles.end());
  angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
  return angles;
}

TEST(DialOffsetsTest, TheTableHoldsExactlyTheAnglesTheDialStores) {
  std::vector<long double> table;
  for (const Reference& r : kReference) table.push_back(r.angle);
  EXPECT_EQ(StoredAngles(), table);
}

TEST(DialOffsetsTest, EveryOffsetForEveryLengthUpTo4000IsTheExactOne) {
  int wrong = 0;
  for (const Reference& r : kReference) {
    for (int length = 1; length <= 4000; ++length) {
      const std::int64_t dx = Round(Cos(r.angle) * length);
      const std::int64_t dy = Round(Sin(r.angle) * length);
      if ((dx != RoundedTimes(r.cos, length) || dy != RoundedTimes(r.sin, length)) && ++wrong <= 5)
        ADD_FAILURE() << "angle " << static_cast<double>(r.angle) << ", length " << length << ": "
                      << dx << ", " << dy;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
