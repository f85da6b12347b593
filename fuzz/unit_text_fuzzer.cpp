// Arbitrary unit texts: reading never fails but for its two reports, and the text form of what
// was read reads back as the same factors, positive exponents first, each in its order.
#include "engine/decimal_text.h"
#include "engine/unit_text.h"
#include "fuzz_budget.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tarvik;

// Names that the text form can carry back: not empty, none of the unit text's own characters,
// and not one of the words the reader treats specially.
bool OrdinaryName(std::string_view name) {
    return !name.empty() && name.find_first_of("*/^(){}") == std::string_view::npos &&
           name != "1" && name != "1.0" && name != "NULL";
}

std::vector<std::pair<std::string, double>> Expected(const UnitVector& v) {
    std::vector<std::pair<std::string, double>> factors;
    for (const bool positive : {true, false}) {
        for (const UnitFactor& f : v.Factors()) {
            if (positive ? f.exponent > 0 : f.exponent < 0) {
                factors.emplace_back(
                    std::string(f.Name()),
                    DecimalToDouble(FormatGeneral(static_cast<Extended>(f.exponent), 11)));
            }
        }
    }
    return factors;
}

void CheckOne(std::string_view text) {
    const std::optional<UnitVector> units = ParseUnitText(text).units;
    if (!units) {
        return;
    }
    const std::string written = FormatUnits(*units);
    if (written.size() < 2 || written.front() != '{' || written.back() != '}') {
        fuzzing::Violated("the text form is braced");
    }
    const auto expected = Expected(*units);
    for (const UnitFactor& f : units->Factors()) {
        if (!OrdinaryName(f.Name())) {
            return;
        }
    }
    const std::string_view inner = std::string_view(written).substr(1, written.size() - 2);
    if (inner == "NULL" && !expected.empty()) {
        // Only equal numerator and denominator texts are written NULL.
        std::vector<std::pair<std::string, double>> numerator;
        std::vector<std::pair<std::string, double>> denominator;
        for (const auto& [name, exponent] : expected) {
            (exponent > 0 ? numerator : denominator).emplace_back(name, std::abs(exponent));
        }
        if (numerator != denominator) {
            fuzzing::Violated("only equal sides are written NULL");
        }
        return;
    }
    const UnitReading reading = ParseUnitText(inner);
    if (reading.invalidExponent) {
        fuzzing::Violated("the text form reads back");
    }
    const std::optional<UnitVector>& back = reading.units;
    if (!back) {
        fuzzing::Violated("the text form reads back within 15 factors");
    }
    std::vector<std::pair<std::string, double>> got;
    for (const UnitFactor& f : back->Factors()) {
        got.emplace_back(std::string(f.Name()), f.exponent);
    }
    if (got != expected) {
        fuzzing::Violated("the text form reads back as the same factors");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzzing::WithinCpuBudget([&] { CheckOne(text); });
    return 0;
}
