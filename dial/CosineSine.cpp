#include "CosineSine.h"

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

}  // namespace

CosineSine CosineSineOf(long double angle) {
  // The nearest multiple k of pi/2, and what is left: the first subtraction is exact, the
  // two numbers lying within a factor of two of each other.
  const long double quarters = angle * kTwoOverPi;
  const auto k = static_cast<long long>(quarters < 0 ? quarters - 0.5L : quarters + 0.5L);
  const long double r = (angle - k * kHalfPiHigh) - k * kHalfPiLow;
  const long double r2 = r * r;
  const long double c = Sum(kSeries.cos, r2);
  const long double s = r * Sum(kSeries.sin, r2);
  switch (k & 3) {
    case 0:
      return {c, s};
    case 1:
      return {-s, c};
    case 2:
      return {-c, -s};
    default:
      return {s, -c};
  }
}
