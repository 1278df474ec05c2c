#pragma once

#include <stdexcept>

// Errors the run-time library raises; the event dispatch shows what() in the error box.

// A floating-point value too large for the format it is stored in.
class EOverflow final : public std::overflow_error {
 public:
  using std::overflow_error::overflow_error;
};

// A floating-point operand that is not a number.
class EInvalidOp final : public std::domain_error {
 public:
  using std::domain_error::domain_error;
};

// An argument outside the range a conversion accepts (a 31 February, a 25th hour).
class EConvertError final : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};
