/*
 * Turns a units text such as {M^2*KG/(SEC*SEC)} into words for a screen reader. The braces and a
 * parenthesized denominator are stripped, numerator factors are joined with "times", and each
 * denominator factor follows "per". Text without braces comes back unchanged, {NULL} gives an
 * empty string, and a numerator of 1.0 is not spoken.
 */
#include "calculator/model/spoken_units.h"

namespace tarvik {

namespace {

// "M^2" is "M squared", "M^0.5" "M to the power 0.5".
std::string SpokenFactor(std::string_view factor) {
    const auto caret = factor.find('^');
    if (caret == std::string_view::npos) {
        return std::string(factor);
    }
    const std::string name(factor.substr(0, caret));
    const std::string_view power = factor.substr(caret + 1);
    if (power == "2") {
        return name + " squared";
    }
    if (power == "3") {
        return name + " cubed";
    }
    // Any other power is read as written; for example, M^-1 gives "M to the power -1".
    return name + " to the power " + std::string(power);
}

// The factors of one side, each spoken, with `joint` before every one after the first.
std::string SpokenSide(std::string_view side, std::string_view joint) {
    std::string spoken;
    while (!side.empty()) {
        const auto star = side.find('*');
        if (!spoken.empty()) {
            spoken += joint;
        }
        // substr with npos as the length takes the rest of the side, so the last factor needs no
        // star.
        spoken += SpokenFactor(side.substr(0, star));
        side = star == std::string_view::npos ? std::string_view{} : side.substr(star + 1);
    }
    return spoken;
}

} // namespace

std::string SpokenUnits(std::string_view unitsText) {
    if (unitsText.size() < 2 || unitsText.front() != '{' || unitsText.back() != '}') {
        return std::string(unitsText);
    }
    const std::string_view units = unitsText.substr(1, unitsText.size() - 2);
    if (units == "NULL") {
        return {};
    }
    // Unit names hold no "/": the first one divides.
    const auto slash = units.find('/');
    std::string_view numerator = units.substr(0, slash);
    std::string_view denominator =
        slash == std::string_view::npos ? std::string_view{} : units.substr(slash + 1);
    if (denominator.size() >= 2 && denominator.front() == '(' && denominator.back() == ')') {
        denominator = denominator.substr(1, denominator.size() - 2);
    }
    // For {1.0/SEC^2}, the numerator is dropped, so the result is "per SEC squared".
    std::string spoken = numerator == "1.0" ? "" : SpokenSide(numerator, " times ");
    if (!denominator.empty()) {
        spoken += spoken.empty() ? "per " : " per ";
        spoken += SpokenSide(denominator, " per ");
    }
    return spoken;
}

} // namespace tarvik
