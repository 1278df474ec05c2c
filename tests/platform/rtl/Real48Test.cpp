/*
 * Checks a six-byte floating-point type against exact byte patterns, then against the pixel
 * positions that depend on its rounding. One table of values drives both the storing test and the
 * round trip, so a new row is covered by both. Values too large and not-a-number must throw
 * instead of being stored. The later tests compute clock marks and hand ends by storing each angle
 * in the type before taking its sine and cosine, as a last-bit difference there can move a point
 * by a pixel.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>

#include "Real48.h"
#include "RtlErrors.h"

namespace {

using Bytes6 = Real48::Bytes6;

struct StoreCase {
  const char* what;
  long double value;
  Bytes6 bytes;
};

// The first byte is the exponent plus 129, and zero there means the value zero. The top bit of the
// last byte is the sign, and the other 39 bits are the fraction, lowest byte first, with the
// leading one left out. So 1.5 gives 0x81 and 0x40. One unit at 1.0 is 2^-39, and an exact half
// unit goes away from zero: 1 + 2^-40 ends in unit 1, where rounding to even would give 0.
const StoreCase kStoreCases[] = {
    {"one", 1.0L, {0x81, 0, 0, 0, 0, 0}},
    {"minus one", -1.0L, {0x81, 0, 0, 0, 0, 0x80}},
    {"a half", 0.5L, {0x80, 0, 0, 0, 0, 0}},
    {"one and a half", 1.5L, {0x81, 0, 0, 0, 0, 0x40}},
    {"minus three quarters", -0.75L, {0x80, 0, 0, 0, 0, 0xC0}},
    {"pi", std::numbers::pi_v<long double>, {0x82, 0x21, 0xA2, 0xDA, 0x0F, 0x49}},
    {"exact half rounds up", 1.0L + 0x1p-40L, {0x81, 0x01, 0, 0, 0, 0}},
    {"negative exact half rounds down", -(1.0L + 0x1p-40L), {0x81, 0x01, 0, 0, 0, 0x80}},
    {"exact half above an odd unit", 1.0L + 0x3p-40L, {0x81, 0x02, 0, 0, 0, 0}},
    {"just below a half", 1.0L + 0x1p-40L - 0x1p-63L, {0x81, 0, 0, 0, 0, 0}},
    {"forty ones are exact", 2.0L - 0x1p-39L, {0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
    {"carry into the exponent", 2.0L - 0x1p-41L, {0x82, 0, 0, 0, 0, 0}},
    {"negative carry", -(2.0L - 0x1p-41L), {0x82, 0, 0, 0, 0, 0x80}},
    {"largest", 0x1p126L * (2.0L - 0x1p-39L), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
    {"smallest", 0x1p-128L, {0x01, 0, 0, 0, 0, 0}},
    {"carry up to the smallest", 0x1p-129L * (2.0L - 0x1p-41L), {0x01, 0, 0, 0, 0, 0}},
    {"underflow", 0x1p-129L, {0, 0, 0, 0, 0, 0}},
    {"negative underflow", -0x1p-130L, {0, 0, 0, 0, 0, 0}},
    {"subnormal", LDBL_TRUE_MIN, {0, 0, 0, 0, 0, 0}},
    {"zero", 0.0L, {0, 0, 0, 0, 0, 0}},
    {"negative zero", -0.0L, {0, 0, 0, 0, 0, 0}},
};

TEST(Real48, StoresRoundedSignificand) {
  for (const auto& c : kStoreCases) EXPECT_EQ(Real48(c.value).Bytes(), c.bytes) << c.what;
}

TEST(Real48, ReadsBackExactly) {
  for (const auto& c : kStoreCases) {
    const Real48 stored(c.value);
    // Reading gives a long double that stores to the same bytes again, so a second pass adds no
    // rounding.
    EXPECT_EQ(Real48(static_cast<long double>(stored)).Bytes(), c.bytes) << c.what;
  }
  EXPECT_EQ(static_cast<long double>(Real48::FromBytes({0x81, 0x01, 0, 0, 0, 0})), 1.0L + 0x1p-39L);
  EXPECT_EQ(static_cast<long double>(Real48::FromBytes({0x01, 0, 0, 0, 0, 0x80})), -0x1p-128L);
  // With a zero exponent byte the value is zero, even though fraction and sign bits are set.
  EXPECT_EQ(static_cast<long double>(Real48::FromBytes({0, 0xFF, 0, 0, 0, 0x80})), 0.0L);
  EXPECT_EQ(static_cast<long double>(Real48()), 0.0L);
}

TEST(Real48, RejectsWhatItCannotHold) {
  // 2^126 already uses exponent byte 255, so 2^127 has no room. The third value lies below 2^127,
  // but rounding carries it up to that and it must fail too.
  for (const long double tooLarge :
       {0x1p127L, -0x1p127L, 0x1p126L * (2.0L - 0x1p-41L), 1e300L, HUGE_VALL, -HUGE_VALL}) {
    EXPECT_THROW(Real48{tooLarge}, EOverflow) << tooLarge;
  }
  try {
    Real48{0x1p127L};
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Floating point overflow");
  }
  EXPECT_THROW(Real48{std::nanl("")}, EInvalidOp);
}

// The dial stores every angle before taking its sine and cosine; the last bits of the
// stored value decide pixels that fall within 1e-8 of a half.
constexpr long double kTwoPi = 6.28318530717958647692528676655900576839L;
constexpr long double kThreeHalvesPi = 4.71238898038468985769396507491925432629L;
constexpr long double kTwelfth = 1.0L / 12;
constexpr long double kSixtieth = 1.0L / 60;

// Rounds by the current rounding mode, which by default sends an exact half to the even neighbour.
long long Round(long double v) { return std::llrint(v); }

struct Offset {
  long long dx;
  long long dy;
  bool operator==(const Offset&) const = default;
};

Offset MarkOffset(int mark, int radius) {
  // Assigning through Real48 cuts the angle to 40 significant bits; the product before it and the
  // sine and cosine after it work in long double.
  const long double theta = Real48((mark * kTwoPi) * kTwelfth);
  return {Round(std::cos(theta) * radius), Round(std::sin(theta) * radius)};
}

TEST(Real48, HourMarksOfRadius175) {
  const Offset expected[12] = {{175, 0},    {152, 88},  {87, 152},  {0, 175},
                               {-88, 152},  {-152, 87}, {-175, 0},  {-152, -87},
                               {-87, -152}, {0, -175},  {88, -152}, {152, -87}};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(MarkOffset(i, 175), expected[i]) << "mark " << i;

  // Without the six-byte step mark 11 rounds the other way.
  const double unstored = (11 * static_cast<double>(kTwoPi)) * (1.0 / 12);
  // Mark 11 stands at 330 degrees, where the sine is -0.5 and 175 times it is -87.5. The error in
  // the angle alone decides between -87 and -88.
  EXPECT_EQ(std::lrint(std::sin(unstored) * 175), -88);
}

TEST(Real48, HourMarksOfRadius176AreSymmetric) {
  // Half of 176 is the whole number 88, so no mark falls on a half and the tiny angle error can't
  // break the symmetry.
  const Offset expected[4] = {{176, 0}, {152, 88}, {88, 152}, {0, 176}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(MarkOffset(i, 176), expected[i]) << "mark " << i;
}

struct HandCase {
  const char* what;
  long double phi;  // already the product the clock computes
  int length;
  int tail;
  Offset tailPoint;
  Offset tip;
};

TEST(Real48, HandEndPoints) {
  const auto second = [](int s) { return (s * kTwoPi) * kSixtieth; };
  // The hour is not reduced to twelve, so 22:00 gives an angle one full turn beyond 10:00. The
  // stored bits differ, and with length 123 the vertical part is near -61.5, which is why the two
  // tips differ by one pixel.
  const auto hour = [](int h, int m) { return ((h + m * kSixtieth) * kTwoPi) * kTwelfth; };
  const HandCase cases[] = {
      {"second 0", second(0), 175, 52, {0, 52}, {0, -175}},
      {"second 10", second(10), 175, 52, {-45, 26}, {152, -87}},
      {"second 15", second(15), 175, 52, {-52, 0}, {175, 0}},
      {"second 20", second(20), 175, 52, {-45, -26}, {152, 88}},
      {"hour 9:30", hour(9, 30), 122, 0, {0, 0}, {-118, -32}},
      {"hour 21:30", hour(21, 30), 122, 0, {0, 0}, {-118, -32}},
      {"hour 10:00", hour(10, 0), 123, 0, {0, 0}, {-107, -62}},
      {"hour 22:00", hour(22, 0), 123, 0, {0, 0}, {-107, -61}},
  };
  for (const auto& c : cases) {
    const Real48 phi = c.phi;
    // Three quarters of a turn make angle zero point up, as y grows downwards: second 0 has its
    // tip at (0, -175). The sum is stored again, so the angle is rounded twice, and both steps are
    // needed for the expected pixels.
    const long double psi = Real48(phi + kThreeHalvesPi);
    // The tail is the opposite of the hand's direction, so second 0 puts it at (0, 52), below the
    // centre.
    const Offset tailPoint{-Round(std::cos(psi) * c.tail), -Round(std::sin(psi) * c.tail)};
    const Offset tip{Round(std::cos(psi) * c.length), Round(std::sin(psi) * c.length)};
    EXPECT_EQ(tailPoint, c.tailPoint) << c.what;
    EXPECT_EQ(tip, c.tip) << c.what;
  }
}

}  // namespace
