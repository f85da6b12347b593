#pragma once

#include "engine/extended.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tarvik {

inline constexpr std::size_t MaxUnitFactors = 15;
inline constexpr std::size_t MaxUnitNameLength = 39;

// One named unit with its power: SEC^-2 is the name "SEC" with exponent -2. Only the first
// nameLength characters of name have meaning.
struct UnitFactor {
    std::array<char, MaxUnitNameLength> name;
    std::uint8_t nameLength;
    double exponent;

    std::string_view Name() const { return {name.data(), nameLength}; }
    // Longer names are cut to their first 39 characters.
    void SetName(std::string_view text);
};

// The units of a quantity: factors in the order they were written or merged, neither
// sorted nor unique; count 0 means no units. A fixed-size value that lives on the stack and in
// the engine's tables: construction and copies touch only the slots in use, which keeps an
// evaluation's many operand copies cheap.
struct UnitVector {
    std::uint8_t count = 0;
    std::array<UnitFactor, MaxUnitFactors> factors;

    UnitVector() {} // leaves the unused slots as they are
    UnitVector(const UnitVector& other) : count(other.count) { CopyFactors(other); }
    UnitVector& operator=(const UnitVector& other) {
        if (this != &other) {
            count = other.count;
            CopyFactors(other);
        }
        return *this;
    }

    std::span<const UnitFactor> Factors() const { return {factors.data(), count}; }
    std::span<UnitFactor> Factors() { return {factors.data(), count}; }
    // False, and nothing added, when all 15 slots are in use.
    bool Append(std::string_view name, double exponent);

  private:
    void CopyFactors(const UnitVector& other) {
        std::copy_n(other.factors.begin(), count, factors.begin());
    }
};

// Product (negate off) or quotient (negate on, b is the divisor's units): equal names are
// summed, names whose exponents cancel to within 1e-6 are dropped, and the survivors keep the
// order of first occurrence. Empty when more than 15 different names survive.
std::optional<UnitVector> MergeUnits(const UnitVector& a, const UnitVector& b, bool negate);

// Positional comparison of names and exponents; every pair counts as equal while units are
// not in use.
bool SameUnits(const UnitVector& a, const UnitVector& b, bool useUnits);

bool HasNoUnits(const UnitVector& v);

// Every exponent multiplied by the factor (powers and square roots).
UnitVector ScaleUnits(UnitVector v, Extended factor);

} // namespace tarvik
