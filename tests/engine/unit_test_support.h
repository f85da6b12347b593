/*
 * Converts a UnitVector to plain name and exponent pairs and back, keeping their order, so tests
 * can build and compare units as literal lists.
 */
#pragma once

#include "engine/unit_vector.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tarvik::testing {

using Factors = std::vector<std::pair<std::string, double>>;

inline Factors ToFactors(const UnitVector& v) {
    Factors factors;
    for (const UnitFactor& f : v.Factors()) {
        factors.emplace_back(std::string(f.Name()), f.exponent);
    }
    return factors;
}

inline UnitVector ToUnits(const Factors& factors) {
    UnitVector v;
    for (const auto& [name, exponent] : factors) {
        v.Append(name, exponent);
    }
    return v;
}

} // namespace tarvik::testing
