#include "engine/exact_decimal.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cstring>
#include <limits>

namespace tarvik {

namespace {

__extension__ typedef unsigned __int128 Uint128;

static_assert(std::numeric_limits<Extended>::max_exponent == 16384 && sizeof(Extended) >= 10,
              "ExactRoundedDecimal reads the x87 80-bit layout");

template <typename T, std::size_t Count> constexpr std::array<T, Count> PowersOf(int base) {
    std::array<T, Count> powers{};
    T power = 1;
    for (T& entry : powers) {
        entry = power;
        power *= static_cast<T>(base);
    }
    return powers;
}

// 10^n = 5^n * 2^n: scaling by five and shifting keeps the integers small.
constexpr auto PowersOfFive = PowersOf<Uint128, 55>(5); // 5^54 < 2^127
constexpr auto PowersOfTen = PowersOf<std::uint64_t, 19>(10);
// 10^27 is the largest power of ten an 80-bit significand holds exactly, 10^22 for a double.
constexpr auto ExtendedPowers = PowersOf<Extended, 28>(10);
constexpr auto DoublePowers = PowersOf<double, 23>(10);

int BitWidth(std::uint64_t value) {
    return static_cast<int>(std::bit_width(value));
}

int BitWidth(Uint128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 64 + BitWidth(high) : BitWidth(static_cast<std::uint64_t>(value));
}

// Multiplies by 2^shift and 5^fives where those are positive, keeping the result below 2^127 so
// that twice a remainder still fits.
bool ScaleUp(Uint128& value, int shift, int fives) {
    if (shift > 0) {
        if (BitWidth(value) + shift > 127) {
            return false;
        }
        value <<= shift;
    }
    if (fives > 0) {
        if (fives >= static_cast<int>(PowersOfFive.size()) ||
            BitWidth(value) + BitWidth(PowersOfFive[static_cast<std::size_t>(fives)]) > 127) {
            return false;
        }
        value *= PowersOfFive[static_cast<std::size_t>(fives)];
    }
    return true;
}

// value = significand * 10^exponent, up to 19 significant digits.
struct DecimalParts {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
};

std::optional<DecimalParts> SplitDecimal(std::string_view text) {
    DecimalParts parts;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        parts.negative = text[i] == '-';
        ++i;
    }
    int significantDigits = 0;
    bool afterPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        if (c < '0' || c > '9') {
            break;
        }
        if (afterPoint) {
            --parts.exponent;
        }
        if (parts.significand == 0 && c == '0') {
            continue;
        }
        if (++significantDigits > 19) {
            return std::nullopt;
        }
        parts.significand = parts.significand * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (i == text.size()) {
        return parts;
    }
    ++i; // the E
    const bool negativeExponent = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') {
        ++i;
    }
    int exponent = 0;
    for (; i < text.size(); ++i) {
        if (exponent > 99999) {
            return std::nullopt;
        }
        exponent = exponent * 10 + (text[i] - '0');
    }
    parts.exponent += negativeExponent ? -exponent : exponent;
    return parts;
}

// Clinger's fast path: significand and power of ten are both exact, so the one multiplication
// or division is the only rounding.
template <typename Float, std::size_t Count>
std::optional<Float> ExactFromParts(const DecimalParts& parts,
                                    const std::array<Float, Count>& powers,
                                    std::uint64_t significandLimit) {
    if (parts.significand == 0) {
        return parts.negative ? -Float(0) : Float(0);
    }
    const int limit = static_cast<int>(Count) - 1;
    if (parts.significand > significandLimit || parts.exponent > limit || parts.exponent < -limit) {
        return std::nullopt;
    }
    const auto significand = static_cast<Float>(parts.significand);
    const Float magnitude = parts.exponent >= 0
                                ? significand * powers[static_cast<std::size_t>(parts.exponent)]
                                : significand / powers[static_cast<std::size_t>(-parts.exponent)];
    return parts.negative ? -magnitude : magnitude;
}

} // namespace

std::optional<RoundedDecimal> ExactRoundedDecimal(Extended value, int digits) {
    // The x87 layout: 64 significand bits with the integer bit explicit, then sign and exponent.
    std::uint64_t mantissa = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&mantissa, &value, sizeof mantissa);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + sizeof mantissa,
                sizeof signAndExponent);
    const int biased = signAndExponent & 0x7FFF;
    const int trailingZeros = std::countr_zero(mantissa);
    mantissa >>= trailingZeros;
    // |value| = mantissa * 2^exponent; subnormals have the smallest exponent.
    const int exponent = (biased == 0 ? 1 : biased) - 16383 - 63 + trailingZeros;

    // floor(log10 |value|) within one: 1292913986 / 2^32 is log10(2) less 2e-11.
    const int bits = BitWidth(mantissa) + exponent; // 2^(bits-1) <= |value| < 2^bits
    int decimalExponent =
        static_cast<int>((static_cast<std::int64_t>(bits - 1) * 1292913986) >> 32);

    const std::size_t n = static_cast<std::size_t>(digits);
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The digits are |value| / 10^scale = mantissa * 2^(exponent - scale) * 5^-scale.
        const int scale = decimalExponent - digits + 1;
        const int shift = exponent - scale;
        Uint128 numerator = mantissa;
        Uint128 denominator = 1;
        if (!ScaleUp(numerator, shift, -scale) || !ScaleUp(denominator, -shift, scale)) {
            return std::nullopt;
        }
        Uint128 quotient = numerator / denominator;
        if (quotient >= PowersOfTen[n]) {
            ++decimalExponent;
            continue;
        }
        if (quotient < PowersOfTen[n - 1]) {
            --decimalExponent;
            continue;
        }
        const Uint128 twiceRemainder = 2 * (numerator - quotient * denominator);
        if (twiceRemainder > denominator ||
            (twiceRemainder == denominator && (quotient & 1) != 0)) {
            ++quotient;
        }
        if (quotient == PowersOfTen[n]) {
            quotient = PowersOfTen[n - 1];
            ++decimalExponent;
        }
        return RoundedDecimal{value < 0, static_cast<std::uint64_t>(quotient), decimalExponent};
    }
    return std::nullopt;
}

std::optional<Extended> ExactDecimalToExtended(std::string_view text) {
    const auto parts = SplitDecimal(text);
    if (!parts) {
        return std::nullopt;
    }
    return ExactFromParts(*parts, ExtendedPowers, UINT64_MAX);
}

std::optional<double> ExactDecimalToDouble(std::string_view text) {
    // With wider intermediate results (x87 double arithmetic) the operation would round twice.
    if constexpr (FLT_EVAL_METHOD != 0) {
        return std::nullopt;
    }
    const auto parts = SplitDecimal(text);
    if (!parts) {
        return std::nullopt;
    }
    return ExactFromParts(*parts, DoublePowers, std::uint64_t{1} << 53);
}

} // namespace tarvik
