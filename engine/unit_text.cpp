/*
 * Reads and writes the text form of units that follows a number in braces. ParseUnitText splits at
 * the first "/" and hands each side to ParseUnitSide, which adds one factor per "*"-separated part
 * to a UnitVector, with denominator exponents negated. FormatUnits writes a vector back as
 * numerator "/(" denominator ")" text, which ParseUnitText reads again.
 */
#include "engine/unit_text.h"

#include "engine/decimal_text.h"

#include <cmath>

namespace tarvik {

namespace {

// Significant digits of a written exponent.
constexpr int ExponentDigits = 11;

std::string_view StripOuterParentheses(std::string_view side) {
    if (side.empty() || side.front() != '(') {
        return side;
    }
    // A side opening with "(" loses its first and last characters: "(SEC^2)" becomes "SEC^2", and
    // a lone "(" becomes empty.
    return side.size() < 2 ? std::string_view{} : side.substr(1, side.size() - 2);
}

// GMOL^(-1.0) becomes GMOL^-1.0: the first "(", then the first ")" only if a "(" was there.
std::string RemoveExponentParentheses(std::string_view part) {
    std::string text(part);
    if (const auto open = text.find('('); open != std::string::npos) {
        text.erase(open, 1);
        if (const auto close = text.find(')'); close != std::string::npos) {
            text.erase(close, 1);
        }
    }
    return text;
}

void AppendFactor(std::string& side, const UnitFactor& f, double magnitude) {
    // Every factor starts with "*", and FormatUnits drops the first one on each side; an exponent
    // of 1 is not written.
    side += '*';
    side += f.Name();
    if (magnitude != 1.0) {
        side += '^';
        side += FormatGeneral(static_cast<Extended>(magnitude), ExponentDigits);
    }
}

} // namespace

std::string InvalidFloatMessage(std::string_view exponentText) {
    return "\"" + std::string(exponentText) + "\" is an invalid float";
}

UnitReading ParseUnitText(std::string_view text) {
    if (text == "NULL") {
        return {UnitVector{}, std::nullopt};
    }
    // Only the first "/" splits; the denominator starts from the numerator's units, so
    // "KG*M^2/(SEC^2)" gives KG 1, M 2 and SEC -2, in that order.
    const auto slash = text.find('/');
    const std::string_view numerator =
        StripOuterParentheses(slash == std::string_view::npos ? text : text.substr(0, slash));
    UnitReading reading = ParseUnitSide(numerator, false, UnitVector{});
    // A failed numerator is returned as it is, and the denominator goes unread.
    if (reading.units && slash != std::string_view::npos) {
        reading =
            ParseUnitSide(StripOuterParentheses(text.substr(slash + 1)), true, *reading.units);
    }
    return reading;
}

UnitReading ParseUnitSide(std::string_view side, bool negate, UnitVector v) {
    while (true) {
        const auto star = side.find('*');
        // On the last part star is npos, and substr then takes the rest of the side.
        const std::string part = RemoveExponentParentheses(side.substr(0, star));

        // A numerator of just 1 means "no units up here", and ends the side.
        if (!negate && (part == "1" || part == "1.0")) {
            return {v, std::nullopt};
        }

        const auto caret = part.find('^');
        double exponent = 1.0;
        if (caret != std::string::npos) {
            const std::string_view exponentText = std::string_view(part).substr(caret + 1);
            const bool number = IsDecimalNumber(exponentText, true);
            exponent = number ? DecimalToDouble(exponentText) : 0.0;
            if (!number || !std::isfinite(exponent)) {
                return {std::nullopt, std::string(exponentText)};
            }
        }
        // With no "^", caret is npos, so the whole part is the name, with exponent 1.
        if (!v.Append(std::string_view(part).substr(0, caret), negate ? -exponent : exponent)) {
            // Neither units nor exponent text: this side went past 15 factors.
            return {};
        }

        if (star == std::string_view::npos) {
            return {v, std::nullopt};
        }
        side.remove_prefix(star + 1);
    }
}

std::string FormatUnits(const UnitVector& v) {
    std::string numerator;
    std::string denominator;
    for (const UnitFactor& f : v.Factors()) {
        if (f.exponent > 0) {
            AppendFactor(numerator, f, f.exponent);
        } else if (f.exponent < 0) {
            AppendFactor(denominator, f, -f.exponent);
        }
    }
    const std::string_view num = numerator.empty() ? "" : std::string_view(numerator).substr(1);
    const std::string_view den = denominator.empty() ? "" : std::string_view(denominator).substr(1);

    std::string text = "{";
    // Equal sides are written NULL, and that includes both sides empty when every exponent is 0.
    if (v.count == 0 || num == den) {
        text += "NULL";
    } else if (num.empty()) {
        text.append("1.0/(").append(den).append(")");
    } else if (den.empty()) {
        text += num;
    } else {
        text.append(num).append("/(").append(den).append(")");
    }
    text += '}';
    return text;
}

} // namespace tarvik
