#pragma once

#include <stdexcept>

// The root of every error the platform raises; the event dispatch shows what() in the
// application's error box.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Errors the run-time library raises.

// A floating-point value too large for the format it is stored in.
class EOverflow final : public Exception {
 public:
  using Exception::Exception;
};

// A floating-point operand that is not a number.
class EInvalidOp final : public Exception {
 public:
  using Exception::Exception;
};

// An argument outside the range a conversion accepts (a 31 February, a 25th hour).
class EConvertError final : public Exception {
 public:
  using Exception::Exception;
};
