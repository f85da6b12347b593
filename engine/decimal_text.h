#pragma once

#include "engine/extended.h"

#include <string>
#include <string_view>

namespace tarvik {

// Conversions between decimal text and binary numbers that ignore the C locale:
// the period is the decimal separator whatever the process locale says.

// Digits with at most one period (at least one digit), then optionally "E" or "e",
// an optional sign and at least one digit. With allowSign a leading "+" or "-" is accepted.
bool IsDecimalNumber(std::string_view text, bool allowSign);

// Correctly rounded; underflow gives the nearest value, overflow gives an infinity.
// The text must satisfy IsDecimalNumber.
Extended DecimalToExtended(std::string_view text);
double DecimalToDouble(std::string_view text);

// The general number format: N significant digits (1..17, larger counts as 17), plain
// notation for decimal exponents -5..N-1, otherwise 1.5E-7; trailing zeros dropped; ties
// of the exact binary value go to the even digit.
std::string FormatGeneral(Extended value, int digits);

} // namespace tarvik
