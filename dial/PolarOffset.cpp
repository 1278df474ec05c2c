#include "PolarOffset.h"

#include <cmath>
#include <cstdlib>

#include "CosineSine.h"

namespace {

// Up to this length, every angle the dial stores gives the same offsets from CosineSineOf
// as from the maths library's extended sine and cosine (a test holds it); longer lengths,
// on the largest screens, are left to the library.
constexpr int kOwnSineUpTo = 1000;

}  // namespace

PolarOffset PolarOffsetOf(Real48 angle, int length) {
  const long double stored = angle;
  const auto [c, s] = std::abs(length) <= kOwnSineUpTo
                          ? CosineSineOf(stored)
                          : CosineSine{std::cos(stored), std::sin(stored)};
  return {static_cast<int>(std::lrint(c * length)), static_cast<int>(std::lrint(s * length))};
}
