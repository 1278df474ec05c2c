#include "Real48.h"

#include <cmath>

#include "RtlErrors.h"

namespace {

constexpr int kBias = 129;
constexpr int kSignificandBits = 40;
constexpr int kMaxExponent = 255;
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 47;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << (kSignificandBits - 1)) - 1;

// The six bytes as one little-endian integer: exponent in bits 0-7, fraction in 8-46, sign 47.
std::uint64_t Pack(const Real48::Bytes6& bytes) {
  std::uint64_t bits = 0;
  for (int i = 5; i >= 0; --i) bits = (bits << 8) | bytes[i];
  return bits;
}

Real48::Bytes6 Unpack(std::uint64_t bits) {
  Real48::Bytes6 bytes{};
  for (auto& b : bytes) {
    b = static_cast<std::uint8_t>(bits);
    bits >>= 8;
  }
  return bytes;
}

}  // namespace

Real48::Real48(long double value) {
  if (std::isnan(value)) throw EInvalidOp("Invalid floating point operation");
  if (std::isinf(value)) throw EOverflow("Floating point overflow");
  if (value == 0) return;

  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
  // The top 64 bits of the significand; a wider long double only loses bits below the
  // rounding point, which cannot change where half a unit of bit 40 lands.
  const auto top64 = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  constexpr int kDropped = 64 - kSignificandBits;
  std::uint64_t significand = (top64 >> kDropped) + ((top64 >> (kDropped - 1)) & 1);
  int biased = exponent - 1 + kBias;
  if (significand >> kSignificandBits) {  // rounded up to the next power of two
    significand >>= 1;
    ++biased;
  }
  if (biased > kMaxExponent) throw EOverflow("Floating point overflow");
  if (biased <= 0) return;

  std::uint64_t bits = static_cast<std::uint64_t>(biased) | ((significand & kFractionMask) << 8);
  if (std::signbit(value)) bits |= kSignBit;
  bytes_ = Unpack(bits);
}

Real48::operator long double() const {
  const std::uint64_t bits = Pack(bytes_);
  const int biased = static_cast<int>(bits & 0xFF);
  if (biased == 0) return 0;
  const std::uint64_t significand =
      ((bits >> 8) & kFractionMask) | (std::uint64_t{1} << (kSignificandBits - 1));
  const long double magnitude =
      std::ldexp(static_cast<long double>(significand), biased - kBias - (kSignificandBits - 1));
  return (bits & kSignBit) ? -magnitude : magnitude;
}

Real48 Real48::FromBytes(const Bytes6& bytes) {
  Real48 r;
  r.bytes_ = bytes;
  return r;
}
