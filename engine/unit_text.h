#pragma once

#include "engine/unit_vector.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

// What reading a unit text gave: its units, or none when more than 15 factors are named or an
// exponent is not a number. A unit exponent that is not a number ends the whole evaluation.
struct UnitReading {
    std::optional<UnitVector> units;
    std::optional<std::string> invalidExponent; // the exponent's text

    bool TooManyFactors() const { return !units && !invalidExponent; }
};

// The message of an exponent that is not a number: "X" is an invalid float.
std::string InvalidFloatMessage(std::string_view exponentText);

// Reads the text written between the braces after a number: "NULL", or a numerator and an
// optional "/" denominator, each a "*"-separated list of NAME or NAME^EXPONENT, optionally in
// one pair of parentheses.
UnitReading ParseUnitText(std::string_view text);

// Adds the factors of one side to v, exponents negated for the denominator; stops at the first
// factor that does not fit or whose exponent is not a number.
UnitReading ParseUnitSide(std::string_view side, bool negate, UnitVector v);

// {KG*M^2/(SEC^2)}, {1.0/(SEC)}, {M^0.5}, {NULL}: itself a valid unit text.
std::string FormatUnits(const UnitVector& v);

} // namespace tarvik
