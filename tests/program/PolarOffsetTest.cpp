#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dial/Angles.h"
#include "dial/PolarOffset.h"

namespace {

// Every angle the dial stores: the twelve marks', and each hand's once turned to the
// canvas's zero at three o'clock, for every minute and second and every hour of the day.
std::vector<Real48> StoredAngles() {
  std::vector<Real48> angles;
  for (int i = 0; i <= 11; ++i) angles.push_back((i * kTwoPi) * kOneTwelfth);
  const auto turned = [&](Real48 angle) { angles.push_back(angle + kThreeHalvesPi); };
  for (int n = 0; n < 60; ++n) turned((n * kTwoPi) * kOneSixtieth);
  for (int hour = 0; hour < 24; ++hour)
    for (int minute = 0; minute < 60; ++minute)
      turned(((hour + minute * kOneSixtieth) * kTwoPi) * kOneTwelfth);
  return angles;
}

// The rule itself: sine and cosine of the stored angle and the products in extended
// precision. Many of these points lie within 1e-8 of a half, where the last bits decide.
TEST(PolarOffsetTest, SameOffsetsAsExtendedPrecisionForEveryStoredAngleUpTo1000) {
  int differing = 0;
  for (const Real48 angle : StoredAngles()) {
    const long double stored = angle;
    const long double c = std::cos(stored), s = std::sin(stored);
    for (int length = 0; length <= 1000; ++length) {
      const PolarOffset offset = PolarOffsetOf(angle, length);
      const bool same = offset.dx == std::lrint(c * length) && offset.dy == std::lrint(s * length);
      if (!same && ++differing <= 5)
        ADD_FAILURE() << "angle " << static_cast<double>(stored) << ", length " << length;
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
