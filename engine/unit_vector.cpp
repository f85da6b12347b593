/*
 * Builds and combines UnitVectors: SetName and Append fill the fixed slots, MergeUnits sums
 * exponents by name for products and quotients, and SameUnits and ScaleUnits compare and scale
 * them.
 */
#include "engine/unit_vector.h"

#include "engine/extended.h"

#include <cmath>

namespace tarvik {

void UnitFactor::SetName(std::string_view text) {
    const std::size_t length = text.size() < MaxUnitNameLength ? text.size() : MaxUnitNameLength;
    text.copy(name.data(), length);
    nameLength = static_cast<std::uint8_t>(length);
}

bool UnitVector::Append(std::string_view name, double exponent) {
    if (count >= MaxUnitFactors) {
        return false;
    }
    UnitFactor& factor = factors[count++];
    factor.SetName(name);
    factor.exponent = exponent;
    return true;
}

std::optional<UnitVector> MergeUnits(const UnitVector& a, const UnitVector& b, bool negate) {
    UnitVector result;
    if (a.count == 0 && b.count == 0) {
        return result;
    }

    struct Entry {
        const UnitFactor* factor;
        double exponent;
        bool consumed;
    };
    std::array<Entry, 2 * MaxUnitFactors> working{};
    std::size_t size = 0;
    for (const UnitFactor& f : a.Factors()) {
        // Entries point into a and b; only the exponent is copied, so that b's can be negated.
        working[size++] = {&f, f.exponent, false};
    }
    for (const UnitFactor& f : b.Factors()) {
        working[size++] = {&f, negate ? -f.exponent : f.exponent, false};
    }

    // Each pass takes the first name not yet consumed and folds in every entry of that name, which
    // keeps the order of first occurrence. Example: {M*SEC^-1} times {SEC} sums SEC to 0 and keeps
    // only M.
    for (std::size_t i = 0; i < size; ++i) {
        if (working[i].consumed) {
            continue;
        }
        const std::string_view name = working[i].factor->Name();
        double sum = 0.0;
        for (std::size_t j = 0; j < size; ++j) {
            if (!working[j].consumed && working[j].factor->Name() == name) {
                sum += working[j].exponent;
                working[j].consumed = true;
            }
        }
        // A 16th surviving name fails the append, and with it the whole merge.
        if (std::fabs(static_cast<Extended>(sum)) > 1e-6L && !result.Append(name, sum)) {
            return std::nullopt;
        }
    }
    return result;
}

bool SameUnits(const UnitVector& a, const UnitVector& b, bool useUnits) {
    if (!useUnits) {
        return true;
    }
    if (a.count != b.count) {
        return false;
    }
    for (std::size_t i = 0; i < a.count; ++i) {
        // The check goes slot by slot with exact exponents, so {M*SEC} and {SEC*M} differ.
        if (a.factors[i].Name() != b.factors[i].Name() ||
            a.factors[i].exponent != b.factors[i].exponent) {
            return false;
        }
    }
    return true;
}

bool HasNoUnits(const UnitVector& v) {
    return v.count == 0;
}

UnitVector ScaleUnits(UnitVector v, Extended factor) {
    for (UnitFactor& f : v.Factors()) {
        // The product is taken in Extended and stored back as double: a factor of 0.5 turns M^2
        // into M^1.
        f.exponent = static_cast<double>(static_cast<Extended>(f.exponent) * factor);
    }
    return v;
}

} // namespace tarvik
