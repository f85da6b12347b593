/*
 * Reads and writes decimal numbers independently of the process locale. Parsing tries the exact
 * converters first. Otherwise it falls back to strtold or strtod with the "C" locale, or on
 * Windows with the text's period rewritten to the locale's decimal point. Formatting rounds to the
 * requested significant digits, tries exact rounding first, and otherwise reads the digits
 * snprintf writes. It then lays them out in plain or exponent notation.
 */
#include "engine/decimal_text.h"

#include "engine/exact_decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <clocale>
#ifndef _WIN32
#include <locale.h>
#endif

namespace tarvik {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

#ifdef _WIN32
// MinGW's strtold follows the C locale's decimal point and has no "C" locale variant: the copy
// spells the point the way the current locale does.
void UseLocaleDecimalPoint(char* text) {
    const char point = *std::localeconv()->decimal_point;
    // The loop stops at once when the locale already uses '.', so the copy changes only when the
    // point differs.
    for (; point != '.' && *text != '\0'; ++text) {
        if (*text == '.') {
            *text = point;
        }
    }
}
#else
void UseLocaleDecimalPoint(char* /*text*/) {}
#endif

// strtold wants a NUL-terminated text; short texts stay on the stack.
template <typename Convert> auto WithTerminatedCopy(std::string_view text, Convert convert) {
    constexpr std::size_t small = 128;
    if (text.size() < small) {
        // The zero-filled buffer supplies the terminating NUL: at most 127 characters are copied,
        // so the byte after them is still 0.
        std::array<char, small> buffer{};
        text.copy(buffer.data(), text.size());
        UseLocaleDecimalPoint(buffer.data());
        return convert(buffer.data());
    }
    std::string copy(text);
    UseLocaleDecimalPoint(copy.data());
    return convert(copy.c_str());
}

#ifndef _WIN32
locale_t ClassicLocale() {
    // Created on first use and kept for the life of the process; every later call returns the same
    // locale.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
    return classic;
}
#endif

// printf rounds the exact binary value, ties to even, at any magnitude. Only its digits and
// exponent are read, so whatever decimal point the locale writes does not matter.
RoundedDecimal RoundWithLibrary(Extended value, int n) {
    std::array<char, 64> buffer{}; // "-d.ddde+XXXX"
    // A precision of n-1 gives n significant digits. For 1234.5 and n 3 it writes "1.23e+03". The
    // loop gathers 123, skipping the sign and point, and atoi reads 3. With n at most 17 the
    // significand fits in 64 bits.
    std::snprintf(buffer.data(), buffer.size(), "%.*Le", n - 1, value);
    RoundedDecimal rounded{value < 0, 0, 0};
    const char* c = buffer.data();
    for (; *c != 'e'; ++c) {
        if (IsDigit(*c)) {
            rounded.significand = rounded.significand * 10 + static_cast<std::uint64_t>(*c - '0');
        }
    }
    rounded.exponent = std::atoi(c + 1);
    return rounded;
}

} // namespace

bool IsDecimalNumber(std::string_view text, bool allowSign) {
    std::size_t i = 0;
    if (allowSign && i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    int digits = 0;
    int points = 0;
    // Digits and periods are counted in any order, so ".5" and "5." pass but "." alone does not.
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == '.'); ++i) {
        (text[i] == '.' ? points : digits) += 1;
    }
    if (digits == 0 || points > 1) {
        return false;
    }
    if (i == text.size()) {
        return true;
    }
    if (text[i] != 'E' && text[i] != 'e') {
        return false;
    }
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    const std::size_t exponentStart = i;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    // An exponent marker needs at least one digit and nothing after it: "1e" and "1e+" fail, while
    // "1e+5" passes.
    return i > exponentStart && i == text.size();
}

Extended DecimalToExtended(std::string_view text) {
    // When the exact converter gives no answer, the library conversion runs on a NUL-terminated
    // copy.
    if (const auto exact = ExactDecimalToExtended(text)) {
        return *exact;
    }
    return WithTerminatedCopy(text, [](const char* s) {
#ifdef _WIN32
        return std::strtold(s, nullptr);
#else
        return strtold_l(s, nullptr, ClassicLocale());
#endif
    });
}

double DecimalToDouble(std::string_view text) {
    if (const auto exact = ExactDecimalToDouble(text)) {
        return *exact;
    }
    return WithTerminatedCopy(text, [](const char* s) {
#ifdef _WIN32
        return std::strtod(s, nullptr);
#else
        return strtod_l(s, nullptr, ClassicLocale());
#endif
    });
}

std::string FormatGeneral(Extended value, int digits) {
    if (std::isnan(value)) {
        return "Undefined";
    }
    if (std::isinf(value)) {
        return "Overflow";
    }
    if (value == 0) {
        return "0";
    }
    // Counts below 1 become 1 and above 17 become 17, which keeps the significand within 17 digits
    // and the 20-character buffer.
    const int n = digits < 1 ? 1 : (digits > 17 ? 17 : digits);
    const auto exact = ExactRoundedDecimal(value, n);
    const RoundedDecimal rounded = exact ? *exact : RoundWithLibrary(value, n);

    std::array<char, 20> digitText{};
    std::size_t significant = static_cast<std::size_t>(
        std::to_chars(digitText.data(), digitText.data() + digitText.size(), rounded.significand)
            .ptr -
        digitText.data());
    // Trailing zeros go, but never the last digit: a significand of 1000 becomes "1", and the
    // exponent keeps the scale.
    while (significant > 1 && digitText[significant - 1] == '0') {
        --significant;
    }
    const std::string_view significand(digitText.data(), significant);
    const int exponent = rounded.exponent;

    std::string text = rounded.negative ? "-" : "";
    // With n 12, 0.000012345 has exponent -5 and prints as 0.000012345. A value with exponent -6
    // prints as 1.2345E-6 instead.
    if (exponent >= -5 && exponent <= n - 1) {
        if (exponent < 0) {
            text += "0.";
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += significand;
        } else {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            // With significand "15" and exponent 3, whole is 4 and two zeros follow, giving 1500.
            // With exponent 0 it splits as 1.5.
            if (significand.size() <= whole) {
                text += significand;
                text.append(whole - significand.size(), '0');
            } else {
                text += significand.substr(0, whole);
                text += '.';
                text += significand.substr(whole);
            }
        }
    } else {
        text += significand.front();
        if (significand.size() > 1) {
            text += '.';
            text += significand.substr(1);
        }
        // The exponent has no plus sign or padding, as in 1.5E-7 or 2E20.
        text += 'E';
        text += std::to_string(exponent);
    }
    return text;
}

} // namespace tarvik
