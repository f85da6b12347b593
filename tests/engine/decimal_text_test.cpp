/*
 * Tests the engine's decimal text layer. FormatGeneral writes an Extended with N significant
 * digits, IsDecimalNumber decides what text counts as a number, and DecimalToExtended and
 * DecimalToDouble read text to the nearest value. The format table reads each value through
 * DecimalToExtended, so its expected texts also rely on that reader being exact. A last test
 * switches the C locale to one whose decimal point is a comma and checks that reading and writing
 * still use '.'.
 */
#include "engine/decimal_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace tarvik {
namespace {

struct FormatCase {
    const char* value; // decimal text, read exactly as the engine reads numbers
    int digits;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value << " N=" << c.digits;
}

class FormatGeneralCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneralCases, WritesTheValue) {
    const FormatCase& c = GetParam();
    // The sign is cut off and applied by negation, so the table can hold negative values. "-0"
    // thus becomes negative zero, which the table expects written as plain "0".
    const Extended value =
        c.value[0] == '-' ? -DecimalToExtended(c.value + 1) : DecimalToExtended(c.value);
    EXPECT_EQ(FormatGeneral(value, c.digits), c.expected) << c.value << " with N=" << c.digits;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatGeneralCases,
    ::testing::Values(
        FormatCase{"2", 3, "2"}, FormatCase{"0.5", 3, "0.5"}, FormatCase{"-0.25", 3, "-0.25"},
        FormatCase{"0.333333333333333333333", 3, "0.333"}, FormatCase{"123", 3, "123"},
        FormatCase{"1234", 3, "1.23E3"}, FormatCase{"999.7", 3, "1E3"},
        FormatCase{"0.00001", 3, "0.00001"}, FormatCase{"0.000001", 3, "1E-6"},
        FormatCase{"1.7E308", 12, "1.7E308"}, FormatCase{"1.7E308", 6, "1.7E308"},
        FormatCase{"1.7E308", 16, "1.7E308"}, FormatCase{"0", 12, "0"}, FormatCase{"-0", 12, "0"},
        FormatCase{"100", 3, "100"}, FormatCase{"1000", 3, "1E3"},
        FormatCase{"-1234.5678", 6, "-1234.57"}, FormatCase{"0.000012345", 3, "0.0000123"},
        FormatCase{"1E-4940", 6, "1E-4940"}, FormatCase{"1.5E-7", 12, "1.5E-7"},
        FormatCase{"1E11", 11, "1E11"}, FormatCase{"12345678901", 11, "12345678901"},
        FormatCase{"1E4000", 16, "1E4000"}, FormatCase{"123456789", 17, "123456789"},
        FormatCase{"1.23456789012345678", 40, "1.2345678901234568"}, FormatCase{"1.5", 0, "2"},
        // Exact binary ties go to the even digit.
        FormatCase{"2.5", 1, "2"}, FormatCase{"3.5", 1, "4"}, FormatCase{"-2.5", 1, "-2"},
        FormatCase{"0.125", 2, "0.12"}, FormatCase{"0.375", 2, "0.38"},
        // Not a tie: the 80-bit value nearest 0.15 lies just above it.
        FormatCase{"0.15", 1, "0.2"}));

TEST(DecimalNumber, AcceptsOnlyProperDecimalNumbers) {
    // Unsigned forms are accepted with a missing integer or fraction part, and with either case of
    // exponent letter.
    for (const char* good : {"1", "1.5", ".5", "5.", "1E5", "1.5E-3", "1E+05", "1e5"}) {
        EXPECT_TRUE(IsDecimalNumber(good, false)) << good;
    }
    // Refused: a lone point, a second point, an exponent without digits, hex, words, any sign
    // while signs are off, a leading blank and a comma point.
    for (const char* bad : {"", ".", "1.2.3", "E5", "1E", "1E+", "1E-", "1X", "0x10", "INF", "NAN",
                            "-1", " 1", "1,5"}) {
        EXPECT_FALSE(IsDecimalNumber(bad, false)) << bad;
    }
    // With the second argument true, one leading sign is let through, but not two.
    EXPECT_TRUE(IsDecimalNumber("-1.0", true));
    EXPECT_TRUE(IsDecimalNumber("+2", true));
    EXPECT_FALSE(IsDecimalNumber("--1", true));
}

TEST(DecimalNumber, ConvertsToTheNearestValue) {
    EXPECT_EQ(DecimalToExtended("0.1"), 0.1L);
    EXPECT_EQ(DecimalToDouble("0.1"), 0.1);
    // 3.6E-4951 rounds to the smallest subnormal Extended, 1E-5000 lies below half of it and
    // becomes zero, and 1E5000 overflows to infinity.
    EXPECT_EQ(DecimalToExtended("3.6E-4951"), std::numeric_limits<Extended>::denorm_min());
    EXPECT_EQ(DecimalToExtended("1E-5000"), 0.0L);
    EXPECT_TRUE(std::isinf(DecimalToExtended("1E5000")));
    // The final 1 sits 301 places after the point, far below half a unit in the last place of 1.0.
    // The whole text must be read, yet the result stays exactly 1.
    const std::string longText = "1." + std::string(300, '0') + "1";
    EXPECT_EQ(DecimalToExtended(longText), 1.0L);
}

// A Qt program takes LC_NUMERIC from the environment; numbers must not follow it.
TEST(DecimalNumber, IgnoresACommaDecimalLocale) {
    // Copied into a string, because the pointer setlocale returns may not survive the next
    // setlocale call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool german = false;
    // Only one of the two names needs to exist on a given system, so a single success is enough.
    for (const char* name : {"de_DE.UTF-8", "German_Germany.1252"}) { // glibc, Windows
        german = german || std::setlocale(LC_ALL, name) != nullptr;
    }
    ASSERT_TRUE(german) << "no German locale: scripts/install-deps generates de_DE.UTF-8";
    ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));
    // All results are captured first, so the expectations below run after the previous locale is
    // back in place.
    const Extended read = DecimalToExtended("1.5");
    const double exponent = DecimalToDouble("0.25");
    const std::string written = FormatGeneral(2.25L, 12);
    const std::string scientific = FormatGeneral(1.5E-7L, 12);
    const std::string huge = FormatGeneral(-2.5E300L, 12); // beyond 128-bit integers
    std::setlocale(LC_ALL, previous.c_str());

    EXPECT_EQ(read, 1.5L);
    EXPECT_EQ(exponent, 0.25);
    EXPECT_EQ(written, "2.25");
    EXPECT_EQ(scientific, "1.5E-7");
    EXPECT_EQ(huge, "-2.5E300");
}

} // namespace
} // namespace tarvik
