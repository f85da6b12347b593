#include "calculator_model.h"
#include "unit_text.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

class Calculate : public ::testing::Test {
  protected:
    std::vector<std::string> messages;
    CalculatorModel model{[this](const std::string& m) { messages.push_back(m); }};
};

TEST_F(Calculate, ShowsTheValueWithTheChosenDigitsAndKeepsTheSourceText) {
    const auto outcome = model.Calculate("2*aa + 1/3", "3", "", 6);
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(outcome.sourceText, "2*AA + 1/3");
    EXPECT_EQ(outcome.resultText, "6.33333");
    EXPECT_EQ(outcome.unitsText, "");
    EXPECT_EQ(outcome.marker, "=");
    EXPECT_EQ(model.RoundDigits, 6);
    EXPECT_EQ(model.ResultValue, 6 + 1 / 3.0L);
}

TEST_F(Calculate, ShowsUnitsOnlyWhileUseUnitsIsOn) {
    model.settings.UseUnits = true;
    EXPECT_EQ(model.Calculate("9.81{m/sec^2}*2{sec}", "", "", 12).unitsText, "{M/(SEC)}");
    model.settings.UseUnits = false;
    EXPECT_EQ(model.Calculate("9.81{m/sec^2}*2{sec}", "", "", 12).unitsText, "");
}

TEST_F(Calculate, AnErrorShowsErrorAndKeepsTheDigits) {
    model.Calculate("1", "", "", 8);
    const auto outcome = model.Calculate("2*-3", "", "", 12);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.resultText, "Error");
    EXPECT_EQ(outcome.unitsText, "");
    EXPECT_EQ(outcome.marker, "");
    EXPECT_EQ(model.RoundDigits, 8);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0], "Syntax Err at 4:(2*-3)");
}

TEST_F(Calculate, AnInvalidExponentThrowsAndLeavesTheResultValue) {
    model.Calculate("4", "", "", 12);
    EXPECT_THROW(model.Calculate("1{m^x}", "", "", 12), InvalidFloat);
    EXPECT_EQ(model.ResultValue, 4);
}

TEST_F(Calculate, RefusesVariablesThatMultiplyTheExpressionBeyondMeasure) {
    const auto outcome =
        model.Calculate(std::string(2000, 'a'), std::string(2000, 'b'), std::string(2000, '1'), 12);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.resultText, "Error");
    EXPECT_EQ(messages, std::vector<std::string>{"AA and BB make the expression too long"});
}

TEST_F(Calculate, TheRoundingControlReformatsTheLatestValueOnlyBesideTheEqualsMarker) {
    model.Calculate("1/3", "", "", 12);
    EXPECT_EQ(model.Reformat("=", 6), "0.333333");
    EXPECT_EQ(model.RoundDigits, 6);
    EXPECT_EQ(model.Reformat(" ", 8), std::nullopt);
    EXPECT_EQ(model.Reformat("", 8), std::nullopt);
    EXPECT_EQ(model.RoundDigits, 6);
}

TEST_F(Calculate, ASilentFailureShowsTheFailureValueAtEveryDigitSetting) {
    for (int digits = 6; digits <= 16; ++digits) {
        const auto outcome = model.Calculate("@ln(0)", "", "", digits);
        EXPECT_TRUE(outcome.succeeded);
        EXPECT_EQ(outcome.resultText, "1.7E308") << digits << " digits";
        EXPECT_TRUE(outcome.undefined);
    }
    EXPECT_TRUE(messages.empty());
    for (const char* expression : {"1/0", "@arcsin(2)", "1e300*1e300", "@exp(1e6)"}) {
        EXPECT_TRUE(model.Calculate(expression, "", "", 12).undefined) << expression;
    }
    for (const char* expression : {"1.6e308", "2*3", "@ln(1)"}) {
        EXPECT_FALSE(model.Calculate(expression, "", "", 12).undefined) << expression;
    }
}

TEST_F(Calculate, RecordsSuccessesInTheHistoryButNotErrors) {
    model.settings.UseUnits = true;
    model.Calculate("2*aa", "3{m}", "x", 12);
    model.Calculate("2*-3", "", "", 12);
    model.Calculate("1/3", "", "", 12);
    ASSERT_EQ(model.history.History()[1].Age, 1);
    EXPECT_EQ(model.history.History()[2].Age, -1);
    const SAVEC& first = model.history.History()[1];
    EXPECT_EQ(first.InputText, "2*AA");
    EXPECT_EQ(first.Value, 6);
    EXPECT_EQ(first.UnitsText, "{M}");
    EXPECT_EQ(first.AAText, "3{m}");
    EXPECT_EQ(first.BBText, "x");

    model.Calculate("1", "", "", 6);
    const auto shown = model.StepHistory(HistoryArrow::Up);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->inputText, "1/3");
    EXPECT_EQ(shown->resultText, "0.333333") << "shown with the digits in force now";
    EXPECT_EQ(shown->positionText, "-1");
    EXPECT_EQ(model.StepHistory(HistoryArrow::Down)->positionText, "0");
    EXPECT_FALSE(model.StepHistory(HistoryArrow::Down).has_value());
}

} // namespace
} // namespace tarvik
