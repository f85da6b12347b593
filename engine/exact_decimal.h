#pragma once

#include "engine/extended.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvik {

// Conversions that are exact by construction for the magnitudes a calculator meets every day:
// integer arithmetic (64 and 128 bits) and single correctly rounded operations. Each returns
// nothing when it cannot settle the result that way; the caller then asks the C library, which
// gives the same answer more slowly.

// A value rounded to N significant decimal digits: significand has exactly N digits, the first
// of them worth 10^exponent.
struct RoundedDecimal {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
};

// Rounds a finite non-zero value to 1..17 digits, ties of the exact binary value to even.
std::optional<RoundedDecimal> ExactRoundedDecimal(Extended value, int digits);

// The correctly rounded value of a text that satisfies IsDecimalNumber (sign allowed).
std::optional<Extended> ExactDecimalToExtended(std::string_view text);
std::optional<double> ExactDecimalToDouble(std::string_view text);

} // namespace tarvik
