#include "SystemMath.h"

#include <cmath>

#include "RtlErrors.h"

namespace {

// pi/2 in two parts: the first has 31 bits, so that k times it is exact for the multiples
// k of pi/2 an angle below 2^32 holds; together they are pi/2 to about 2^-97.
constexpr long double kHalfPiHigh = 0x1.921fb544p+0L;
constexpr long double kHalfPiLow = 0x85a308d313198a2ep-97L;
constexpr long double kTwoOverPi = 0.636619772367581343076L;

// Taylor series of cos r and of sin r / r in r², for |r| up to about pi/4: the first term
// left out is below 2^-70 there.
constexpr int kTerms = 11;
struct Series {
  long double cos[kTerms] = {};
  long double sin[kTerms] = {};
};
constexpr Series kSeries = [] {
  Series series;
  long double factorial = 1;
  for (int n = 0; n < 2 * kTerms; ++n) {
    if (n > 0) factorial *= n;
    const long double term = ((n / 2) % 2 ? -1 : 1) / factorial;
    (n % 2 ? series.sin : series.cos)[n / 2] = term;
  }
  return series;
}();

long double Sum(const long double (&terms)[kTerms], long double r2) {
  long double sum = terms[kTerms - 1];
  for (int i = kTerms - 2; i >= 0; --i) sum = sum * r2 + terms[i];
  return sum;
}

// The angle as r + k pi/2 with |r| at most about pi/4.
struct Reduced {
  long double r;
  long long quarter;  // k mod 4, in 0..3
};

Reduced Reduce(long double angle) {
  // The nearest multiple k of pi/2, and what is left: the first subtraction is exact, the
  // two numbers lying within a factor of two of each other.
  const long double quarters = angle * kTwoOverPi;
  const auto k = static_cast<long long>(quarters < 0 ? quarters - 0.5L : quarters + 0.5L);
  return {(angle - k * kHalfPiHigh) - k * kHalfPiLow, k & 3};
}

long double CosOf(long double r) { return Sum(kSeries.cos, r * r); }
long double SinOf(long double r) { return r * Sum(kSeries.sin, r * r); }

}  // namespace

long double Cos(long double X) {
  const auto [r, quarter] = Reduce(X);
  switch (quarter) {
    case 0:
      return CosOf(r);
    case 1:
      return -SinOf(r);
    case 2:
      return -CosOf(r);
    default:
      return SinOf(r);
  }
}

long double Sin(long double X) {
  const auto [r, quarter] = Reduce(X);
  switch (quarter) {
    case 0:
      return SinOf(r);
    case 1:
      return CosOf(r);
    case 2:
      return -SinOf(r);
    default:
      return -CosOf(r);
  }
}

std::int64_t Round(long double X) {
  if (!(X >= -0x1p63L && X < 0x1p63L)) throw EInvalidOp("Invalid floating point operation");
  const long double whole = std::floor(X);
  const long double fraction = X - whole;  // exact
  const bool up = fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0);
  return static_cast<std::int64_t>(whole) + (up ? 1 : 0);
}
