/*
 * Checks the fast exact paths of the decimal layer against the C++ library. ExactRoundedDecimal
 * rounds an Extended to N significant digits as a sign, an integer significand and a decimal
 * exponent, or returns nothing when it declines the value. ExactDecimalToExtended and
 * ExactDecimalToDouble likewise read decimal text or decline it. Every accepted answer must equal
 * what to_chars, strtold or strtod give, and minimum acceptance counts show that the fast paths
 * take most ordinary inputs.
 */
#include "engine/exact_decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace tarvik {
namespace {

// The C library's rounding, written the way to_chars writes scientific notation.
std::string LibraryScientific(Extended value, int digits) {
    // A precision of digits-1 after the point gives digits significant digits, in the form
    // d.ddde±XX with at least two exponent digits.
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, digits - 1);
    return std::string(buffer.data(), written.ptr);
}

std::string Scientific(const RoundedDecimal& rounded) {
    // The significand holds exactly the requested digits, trailing zeros included, and exponent is
    // the power of ten of its first digit. For example, 25000 at one digit is significand 2 with
    // exponent 4, giving 2e+04.
    const std::string digits = std::to_string(rounded.significand);
    std::string text = rounded.negative ? "-" : "";
    text += digits.front();
    if (digits.size() > 1) {
        text += '.' + digits.substr(1);
    }
    const int exponent = std::abs(rounded.exponent);
    text += rounded.exponent < 0 ? "e-" : "e+";
    text += (exponent < 10 ? "0" : "") + std::to_string(exponent);
    return text;
}

// Checks every value at every digit count the fast path accepts; returns how many it accepted.
int ExpectAgreesWithLibrary(Extended value, int digits) {
    const auto exact = ExactRoundedDecimal(value, digits);
    // A declined value counts as 0 and is not compared.
    if (!exact) {
        return 0;
    }
    EXPECT_EQ(Scientific(*exact), LibraryScientific(value, digits))
        << std::hexfloat << value << " N=" << digits;
    return 1;
}

TEST(ExactRoundedDecimal, AgreesWithTheLibraryOnRandomValues) {
    std::mt19937_64 random(20261217);
    std::uniform_int_distribution<int> binaryExponent(-100, 140);
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        // Setting bit 63 gives a full 64-bit integer, so after scaling by 2^(e-64) the value lies
        // in [2^(e-1), 2^e) for e in [-100, 140]. Even i give positive values and odd i negative
        // ones, and the digit count cycles through 1 to 17.
        const Extended value =
            std::ldexp(static_cast<Extended>(random() | (std::uint64_t{1} << 63)),
                       binaryExponent(random) - 64) *
            (i % 2 == 0 ? 1 : -1);
        accepted += ExpectAgreesWithLibrary(value, 1 + i % 17);
    }
    EXPECT_GT(accepted, 10000); // most of this range takes the fast path
}

// r / 2^s with r odd ends in a 5 at its s-th decimal: one digit fewer is an exact tie.
TEST(ExactRoundedDecimal, SendsExactTiesToTheEvenDigit) {
    std::mt19937_64 random(7);
    int ties = 0;
    for (int i = 0; i < 20000; ++i) {
        // Shifting right by 24 to 63 bits leaves an integer of at most 40 bits, made odd by
        // setting the last bit. Dividing by 2^s with s up to 29 keeps the value exact.
        const std::uint64_t odd = (random() >> (24 + i % 40)) | 1;
        const int s = i % 30;
        const Extended value = std::ldexp(static_cast<Extended>(odd), -s);
        const std::string exact = LibraryScientific(value, 40); // ample digits: exact
        // "d.ddd…e+XX": with the point at index 1, the last non-zero digit's index counts them.
        const std::size_t last = exact.find_last_not_of('0', exact.find('e') - 1);
        // In d.ddd the point is at index 1, so a last non-zero digit at index L means L
        // significant digits, and L-1 digits cut exactly at a trailing 5. For example, 2.5 has L=2
        // and rounds at one digit to 2e+00. A one-digit integer stops at the point, giving 0, and
        // is skipped.
        const int tieDigits = static_cast<int>(std::max<std::size_t>(last, 1)) - 1;
        if (tieDigits >= 1 && tieDigits <= 17) {
            ties += ExpectAgreesWithLibrary(value, tieDigits);
        }
    }
    EXPECT_GT(ties, 5000);
    // Whole numbers: 25000 at one digit, 35 at one, 1 000 000 000 000 000 005 at 18 − 1.
    EXPECT_EQ(Scientific(*ExactRoundedDecimal(25000.0L, 1)), "2e+04");
    EXPECT_EQ(Scientific(*ExactRoundedDecimal(35.0L, 1)), "4e+01");
    // At 17 digits this value drops its 18th digit, a 5, and the tie keeps the even 0.
    EXPECT_EQ(Scientific(*ExactRoundedDecimal(-1000000000000000005.0L, 17)),
              "-1.0000000000000000e+18");
}

TEST(ExactRoundedDecimal, CarriesIntoTheNextPowerOfTen) {
    // Rounding can add a digit: 999.7 at 3 digits becomes 1000, written as 1.00 with the exponent
    // raised by one.
    EXPECT_EQ(Scientific(*ExactRoundedDecimal(999.7L, 3)), "1.00e+03");
    EXPECT_EQ(Scientific(*ExactRoundedDecimal(9.9999999999999999L, 16)), "1.000000000000000e+01");
    EXPECT_EQ(Scientific(*ExactRoundedDecimal(0.099999999L, 5)), "1.0000e-01");
}

TEST(ExactRoundedDecimal, LeavesExtremeMagnitudesToTheLibrary) {
    // Very large, very small and subnormal values are declined, while common physical magnitudes
    // must be accepted at 6, 12 and 16 digits.
    EXPECT_FALSE(ExactRoundedDecimal(1E300L, 12));
    EXPECT_FALSE(ExactRoundedDecimal(1E-30L, 17));
    EXPECT_FALSE(ExactRoundedDecimal(std::numeric_limits<Extended>::denorm_min(), 6));
    for (const Extended everyday : {19.62L, 0.1L, 2.5E-7L, 6.02214076E23L, 101325.0L, -273.15L}) {
        for (int digits : {6, 12, 16}) {
            EXPECT_TRUE(ExactRoundedDecimal(everyday, digits)) << everyday << " N=" << digits;
        }
    }
}

std::string RandomDecimalText(std::mt19937_64& random) {
    std::string text = random() % 4 == 0 ? "-" : "";
    // One to 21 digits are written. point ranges over -1 to digits, but only 0 to digits-1 place a
    // point in the loop, so -1 and digits leave the number whole while 0 gives a leading point.
    const int digits = 1 + static_cast<int>(random() % 21);
    const int point = static_cast<int>(random() % static_cast<std::uint64_t>(digits + 2)) - 1;
    for (int i = 0; i < digits; ++i) {
        if (i == point) {
            text += '.';
        }
        // Leading and trailing zeros now and then.
        text += random() % 5 == 0 ? '0' : static_cast<char>('0' + random() % 10);
    }
    if (random() % 2 == 0) {
        // Half of the texts get an exponent from -40 to 40.
        text += "E" + std::to_string(static_cast<int>(random() % 81) - 40);
    }
    return text;
}

TEST(ExactDecimalToNumber, AgreesWithTheLibraryOnRandomTexts) {
    std::mt19937_64 random(42);
    int acceptedExtended = 0;
    int acceptedDouble = 0;
    for (int i = 0; i < 50000; ++i) {
        const std::string text = RandomDecimalText(random);
        if (const auto exact = ExactDecimalToExtended(text)) {
            ++acceptedExtended;
            const Extended library = std::strtold(text.c_str(), nullptr);
            EXPECT_EQ(*exact, library) << text;
            // EXPECT_EQ counts 0 and -0 as equal, so the sign is compared separately for texts
            // that read as negative zero.
            EXPECT_EQ(std::signbit(*exact), std::signbit(library)) << text;
        }
        if (const auto exact = ExactDecimalToDouble(text)) {
            ++acceptedDouble;
            EXPECT_EQ(*exact, std::strtod(text.c_str(), nullptr)) << text;
        }
    }
    EXPECT_GT(acceptedExtended, 20000);
    EXPECT_GT(acceptedDouble, 10000);
}

TEST(ExactDecimalToNumber, LeavesWhatItCannotSettleToTheLibrary) {
    EXPECT_FALSE(ExactDecimalToExtended("18446744073709551616")); // 20 digits
    EXPECT_FALSE(ExactDecimalToExtended("1E28"));                 // 10^28 is not exact
    EXPECT_FALSE(ExactDecimalToDouble("9007199254740993"));       // beyond 2^53
    // A zero significand gives 0 even with an exponent of 99999, and padding zeros and a leading
    // plus are read.
    EXPECT_EQ(*ExactDecimalToExtended("0.000E99999"), 0.0L);
    EXPECT_EQ(*ExactDecimalToExtended("00012.5000E-1"), 1.25L);
    EXPECT_EQ(*ExactDecimalToDouble("+.5"), 0.5);
}

} // namespace
} // namespace tarvik
