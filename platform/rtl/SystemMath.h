#pragma once

#include <cstdint>

// The run-time library's arithmetic on extended reals.

// Cosine and sine, worked out here rather than by the maths library, so that an angle gives
// the same value, and the same pixels, on every system: within two units of the last place
// of an extended 1 for any angle below 2^32 in magnitude.
long double Cos(long double X);
long double Sin(long double X);

// The nearest integer, halves to the even one. Throws EInvalidOp for a NaN, an infinity or a
// value outside the 64-bit range.
std::int64_t Round(long double X);
