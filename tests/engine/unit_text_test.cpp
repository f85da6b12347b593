/*
 * Tests reading unit text into factors with ParseUnitText and writing factors back with
 * FormatUnits. A reading may hold the factors in order, the text of an exponent that failed to
 * read, or a report of too many factors. Tables pin exact outcomes, including cases that keep odd
 * names. A round trip checks that written text reads back with the positive factors first.
 */
#include "engine/unit_text.h"
#include "unit_test_support.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

using testing::Factors;
using testing::ToFactors;
using testing::ToUnits;

struct ParseCase {
    const char* text; // as it reaches the reader: upper case, no blanks
    Factors expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '{' << c.text << '}';
}

class ParseUnitTextCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseUnitTextCases, ReadsFactorsInOrder) {
    const auto units = ParseUnitText(GetParam().text).units;
    ASSERT_TRUE(units.has_value()) << GetParam().text;
    EXPECT_EQ(ToFactors(*units), GetParam().expected) << GetParam().text;
}

// A plain 1 or 1.0 before "/" leaves no factor, while 1.00 becomes a factor of that name. Only the
// first "/" divides, so M/S/S keeps S/S as one name. NULL alone is empty, an empty text gives one
// nameless factor, repeats and zero exponents are kept, and a long name is cut to 39 characters.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseUnitTextCases,
    ::testing::Values(
        ParseCase{"1/SEC", {{"SEC", -1}}}, ParseCase{"1*M", {}}, ParseCase{"M*1", {{"M", 1}}},
        ParseCase{"M/1", {{"M", 1}, {"1", -1}}}, ParseCase{"1.00/SEC", {{"1.00", 1}, {"SEC", -1}}},
        ParseCase{"1.0/SEC", {{"SEC", -1}}},
        ParseCase{"KG/(M*SEC^2)", {{"KG", 1}, {"M", -1}, {"SEC", -2}}},
        ParseCase{"GMOL^(-1.0)", {{"GMOL", -1}}}, ParseCase{"1/SEC^-2", {{"SEC", 2}}},
        ParseCase{"M/S/S", {{"M", 1}, {"S/S", -1}}}, ParseCase{"NULL", {}},
        ParseCase{"NULL/SEC", {{"NULL", 1}, {"SEC", -1}}}, ParseCase{"M*M", {{"M", 1}, {"M", 1}}},
        ParseCase{"M^0", {{"M", 0}}}, ParseCase{"", {{"", 1}}},
        ParseCase{"M**S", {{"M", 1}, {"", 1}, {"S", 1}}},
        ParseCase{"(JOULE*TDEGF*LBM)/(BTU*TDEGK*KG)",
                  {{"JOULE", 1}, {"TDEGF", 1}, {"LBM", 1}, {"BTU", -1}, {"TDEGK", -1}, {"KG", -1}}},
        ParseCase{"M^0.5*KG^1.5E-1", {{"M", 0.5}, {"KG", 0.15}}},
        ParseCase{"A234567890123456789012345678901234567890XYZ",
                  {{"A23456789012345678901234567890123456789", 1}}}));

TEST(ParseUnitText, RefusesMoreThanFifteenFactors) {
    // Fifteen factors, eight above the line and seven below, are accepted. A sixteenth leaves no
    // units and sets TooManyFactors.
    EXPECT_TRUE(ParseUnitText("A*B*C*D*E*F*G*H/I*J*K*L*M*N*O").units.has_value());
    const UnitReading sixteen = ParseUnitText("A*B*C*D*E*F*G*H/I*J*K*L*M*N*O*P");
    EXPECT_FALSE(sixteen.units.has_value());
    EXPECT_TRUE(sixteen.TooManyFactors());
}

TEST(ParseUnitText, NamesAnExponentThatIsNotANumber) {
    // The quoted text is everything after ^: nothing at all, a comma, a stray parenthesis, or
    // 1E400.
    for (const auto& [text, exponent] : std::vector<std::pair<const char*, const char*>>{
             {"M^X", "X"}, {"M^", ""}, {"M^2,5", "2,5"}, {"M^2)", "2)"}, {"M^1E400", "1E400"}}) {
        const UnitReading reading = ParseUnitText(text);
        EXPECT_FALSE(reading.units.has_value()) << text << " was accepted";
        ASSERT_TRUE(reading.invalidExponent.has_value()) << text;
        EXPECT_EQ(InvalidFloatMessage(*reading.invalidExponent),
                  "\"" + std::string(exponent) + "\" is an invalid float");
    }
}

struct FormatCase {
    Factors factors;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.expected;
}

class FormatUnitsCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatUnitsCases, WritesTheUnitText) {
    EXPECT_EQ(FormatUnits(ToUnits(GetParam().factors)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatUnitsCases,
    ::testing::Values(FormatCase{{{"KG", 1}, {"M", 2}, {"SEC", -2}}, "{KG*M^2/(SEC^2)}"},
                      FormatCase{{{"SEC", -1}}, "{1.0/(SEC)}"}, FormatCase{{{"M", 0.5}}, "{M^0.5}"},
                      FormatCase{{}, "{NULL}"}, FormatCase{{{"M", 0}}, "{NULL}"},
                      FormatCase{{{"M", 1}, {"M", -1}}, "{NULL}"},
                      FormatCase{{{"M", 1}, {"KG", -1}, {"SEC", 2}}, "{M*SEC^2/(KG)}"},
                      FormatCase{{{"M", 1.0 / 3}}, "{M^0.33333333333}"},
                      FormatCase{{{"SEC", -0.5}}, "{1.0/(SEC^0.5)}"},
                      FormatCase{{{"M", 1.5e-6}}, "{M^1.5E-6}"},
                      FormatCase{{{"M", 1e-7}, {"S", 1e11}}, "{M^1E-7*S^1E11}"},
                      FormatCase{{{"M", 2.5}, {"M", -1}, {"K", -3}}, "{M^2.5/(M*K^3)}"}));

// The text form read back gives the positive factors in order, then the negative ones.
TEST(FormatUnits, ReadsBackAsTheSameFactors) {
    const Factors original{{"SEC", -2}, {"KG", 1}, {"M", 0.25}, {"AMP", -1}, {"LBM", 3}};
    const std::string text = FormatUnits(ToUnits(original));
    // The braces are stripped first, because ParseUnitText reads only the text inside them.
    const auto back = ParseUnitText(std::string_view(text).substr(1, text.size() - 2)).units;
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(ToFactors(*back),
              (Factors{{"KG", 1}, {"M", 0.25}, {"LBM", 3}, {"SEC", -2}, {"AMP", -1}}));
    EXPECT_EQ(ToFactors(*ParseUnitText("1.0/(SEC)").units), (Factors{{"SEC", -1}}));
}

} // namespace
} // namespace tarvik
