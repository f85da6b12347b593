#pragma once

#include <limits>

namespace tarvik {

// Every value the calculator computes is an x87 80-bit extended number.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Tarvik needs long double to be the x87 80-bit extended type (64-bit significand); "
              "build with GCC or Clang on x86, or MinGW-w64 on Windows, not MSVC");

// Whether x lies in [-2^63, 2^63), where rounding it to a 64-bit integer (llrint) is defined.
constexpr bool InInt64Range(Extended x) {
    constexpr Extended limit = 9223372036854775808.0L; // 2^63
    return x >= -limit && x < limit;
}

} // namespace tarvik
