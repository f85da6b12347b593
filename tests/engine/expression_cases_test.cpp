// Whole evaluations through the Calculate command, from the golden tables in cases/.
#include "calculator/model/calculator_model.h"
#include "engine/unit_text.h"
#include "tsv_cases.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

struct ExpressionCase {
    std::string settings;
    int digits = 12;
    std::string expression;
    std::string result;
    std::string units;
    std::string message;
    std::string aa;
    std::string bb;
};

std::vector<ExpressionCase> LoadCases(const std::string& table) {
    std::vector<ExpressionCase> cases;
    for (const auto& row : testing::ReadTsv(TARVIK_CASES_DIR "/" + table, 8)) {
        cases.push_back(
            {row[0], std::stoi(row[1]), row[2], row[3], row[4], row[5], row[6], row[7]});
    }
    return cases;
}

void PrintTo(const ExpressionCase& c, std::ostream* os) {
    *os << '[' << c.settings << "] " << c.expression;
}

class ExpressionCases : public ::testing::TestWithParam<ExpressionCase> {};

TEST_P(ExpressionCases, ShowsResultUnitsAndMessage) {
    const ExpressionCase& c = GetParam();
    CalculatorModel model;
    model.UseUnitsToggled(c.settings.find('U') != std::string::npos);
    model.AngleChosen(c.settings.find('D') != std::string::npos ? AngleMode::Degrees
                                                                : AngleMode::Radians);
    model.DigitsChanged(c.digits);
    model.FieldEdited(TextField::AA, c.aa);
    model.FieldEdited(TextField::BB, c.bb);
    model.InputEdited(c.expression);

    const Display shown = model.Calculate();
    const bool gaveValue =
        shown.calculated == Calculated::Value || shown.calculated == Calculated::Undefined;
    // An invalid exponent leaves the fields as they were; the table writes it as Error.
    const bool badExponent = shown.calculated == Calculated::BadExponent;
    const std::string result = badExponent ? "Error" : shown.result;
    if (!badExponent) {
        EXPECT_EQ(shown.marker, gaveValue ? "=" : "");
    }
    EXPECT_EQ(result, c.result) << "expression: " << c.expression;
    EXPECT_EQ(shown.units, c.units) << "expression: " << c.expression;
    EXPECT_EQ(shown.message.value_or(""), c.message) << "expression: " << c.expression;
}

std::string CaseName(const ::testing::TestParamInfo<ExpressionCase>& info) {
    return "row" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Operators, ExpressionCases,
                         ::testing::ValuesIn(LoadCases("expressions.tsv")), CaseName);
INSTANTIATE_TEST_SUITE_P(Functions, ExpressionCases,
                         ::testing::ValuesIn(LoadCases("functions.tsv")), CaseName);

} // namespace
} // namespace tarvik
