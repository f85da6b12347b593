#pragma once

#include "unit_vector.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvik {

// A unit exponent that is not a number ends the whole evaluation; it is the one exception
// that leaves the engine, and only a program's top level catches it.
class InvalidFloat : public std::runtime_error {
  public:
    explicit InvalidFloat(std::string_view exponentText);
};

// Reads the text written between the braces after a number: "NULL", or a numerator and an
// optional "/" denominator, each a "*"-separated list of NAME or NAME^EXPONENT, optionally in
// one pair of parentheses. Empty when more than 15 factors are named.
// Throws InvalidFloat for an exponent that is not a number.
std::optional<UnitVector> ParseUnitText(std::string_view text);

// Adds the factors of one side to v, exponents negated for the denominator.
// False when v runs out of slots.
bool ParseUnitSide(std::string_view side, bool negate, UnitVector& v);

// {KG*M^2/(SEC^2)}, {1.0/(SEC)}, {M^0.5}, {NULL}: itself a valid unit text.
std::string FormatUnits(const UnitVector& v);

} // namespace tarvik
