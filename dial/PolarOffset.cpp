#include "PolarOffset.h"

#include <cmath>
#include <cstdlib>

namespace {

// Double precision gives the same pixels as extended for every angle the dial stores and
// every length up to this, at a tenth of the cost of extended sine and cosine. Longer
// lengths, on the largest screens, keep extended precision.
constexpr int kDoubleSufficesUpTo = 1000;

template <typename Real>
PolarOffset Rounded(Real angle, int length) {
  return {static_cast<int>(std::lrint(std::cos(angle) * length)),
          static_cast<int>(std::lrint(std::sin(angle) * length))};
}

}  // namespace

PolarOffset PolarOffsetOf(Real48 angle, int length) {
  // Every six-byte value is a double as well: its significand has 40 bits.
  const long double stored = angle;
  if (std::abs(length) <= kDoubleSufficesUpTo) return Rounded(static_cast<double>(stored), length);
  return Rounded(stored, length);
}
