#pragma once

#include <cstdint>
#include <string>

// The run-time library's basic types. Text is UTF-8 unless a call says otherwise.
using Word = std::uint16_t;
using String = std::string;

// Days since 30 December 1899, the time of day as the fraction.
using TDateTime = double;
