#pragma once

#include <array>
#include <cstdint>

// The six-byte real: byte 0 is the exponent biased by 129 (0 stands for zero), bytes 1 to 5
// the 39-bit fraction, least significant byte first, with the sign in bit 7 of byte 5. The
// leading 1 is implicit, so the significand has 40 bits. Magnitudes run from 2^-128 to just
// under 2^127.
class Real48 final {
 public:
  using Bytes6 = std::array<std::uint8_t, 6>;

  Real48() = default;
  // Both conversions are implicit, so that a value is stored and read like any other real.
  // Storing rounds the significand to 40 bits, halves away from zero. It throws EOverflow when
  // the rounded magnitude reaches 2^127 (or for an infinity) and EInvalidOp for a NaN;
  // magnitudes below 2^-128 become zero.
  Real48(long double value);
  // Exact: every six-byte value is a long double.
  operator long double() const;

  Bytes6 Bytes() const { return bytes_; }
  static Real48 FromBytes(const Bytes6& bytes);

 private:
  Bytes6 bytes_{};
};
