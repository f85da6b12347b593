/*
 * Tests ParseEvalOptions on lists of arguments: which options it reads and where, its defaults
 * when none are given, the separate and "=" forms of values, and that each refused list gives no
 * options and a non-empty error of one line.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(EvalOptions, ReadsOptionsAnywhereBeforeTheDoubleDash) {
    // Options are read both before and after the first expression. Everything after "--" is an
    // expression even when it looks like an option, the empty string included. "--units" after
    // "--no-units" wins, so the later of the two counts.
    const auto parsed = ParseEvalOptions({"1+1", "--no-units", "--units", "--digits", "7",
                                          "--degrees", "--", "-2^2", "--units", ""});
    ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
    const EvalOptions& o = *parsed.options;
    EXPECT_TRUE(o.settings.UseUnits);
    EXPECT_EQ(o.settings.angleMode, AngleMode::Degrees);
    EXPECT_EQ(o.digits, 7);
    EXPECT_EQ(o.expressions, (std::vector<std::string>{"1+1", "-2^2", "--units", ""}));
}

TEST(EvalOptions, DefaultsToUnitsRadiansTwelveDigitsAndStandardInput) {
    const auto parsed = ParseEvalOptions({});
    ASSERT_TRUE(parsed.options.has_value());
    EXPECT_TRUE(parsed.options->settings.UseUnits);
    EXPECT_FALSE(ParseEvalOptions({"--no-units"}).options->settings.UseUnits);
    EXPECT_TRUE(ParseEvalOptions({"--version"}).options->version);
    EXPECT_EQ(parsed.options->settings.angleMode, AngleMode::Radians);
    EXPECT_EQ(parsed.options->digits, 12);
    EXPECT_TRUE(parsed.options->expressions.empty());
    // The "=" form keeps everything after the first "=", so "--aa=x=1" gives "x=1". A separate
    // value may begin with a dash, as "-2" does for --bb, and a lone "-" is taken as an
    // expression.
    const auto withValues = ParseEvalOptions({"--digits=16", "--aa=x=1", "--bb", "-2", "-"});
    ASSERT_TRUE(withValues.options.has_value()) << withValues.error;
    EXPECT_EQ(withValues.options->digits, 16);
    EXPECT_EQ(withValues.options->aaText, "x=1");
    EXPECT_EQ(withValues.options->bbText, "-2");
    EXPECT_EQ(withValues.options->expressions, std::vector<std::string>{"-"});
}

TEST(EvalOptions, RefusesBadUsageWithOneLine) {
    // Refused: digits out of range (5 and 17, while 7, 12 and 16 pass), a missing value, a
    // non-number after "=", an expression with a leading dash before "--", and a misspelt option.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--digits", "5"},
                                               {"--digits", "17"},
                                               {"--digits"},
                                               {"--aa"},
                                               {"--digits=1x"},
                                               {"-2^2"},
                                               {"--unit"}}) {
        const auto parsed = ParseEvalOptions(arguments);
        EXPECT_FALSE(parsed.options.has_value()) << arguments.front();
        EXPECT_FALSE(parsed.error.empty());
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

} // namespace
} // namespace tarvik
