// Whole evaluations through the Calculate command, from the golden tables in cases/.
#include "calculator/model/calculator_model.h"
#include "engine/unit_text.h"
#include "tsv_cases.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// One row of a golden table: the settings letters, the digit count, the expression, the expected
// result, units and message, and the texts for fields AA and BB.
struct ExpressionCase {
    int line = 0; // in its table
    // Only two letters are looked for: U turns units on and D chooses degrees.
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
    // ReadTsv yields each row with its table line, and the row's eight columns fill the fields in
    // the order below. std::stoi throws if the digits column is not a number.
    for (const auto& [line, row] : testing::ReadTsv(TARVIK_CASES_DIR "/" + table, 8)) {
        cases.push_back({.line = line,
                         .settings = row[0],
                         .digits = std::stoi(row[1]),
                         .expression = row[2],
                         .result = row[3],
                         .units = row[4],
                         .message = row[5],
                         .aa = row[6],
                         .bb = row[7]});
    }
    return cases;
}

void PrintTo(const ExpressionCase& c, std::ostream* os) {
    *os << '[' << c.settings << "] " << c.expression;
}

class ExpressionCases : public ::testing::TestWithParam<ExpressionCase> {};

TEST_P(ExpressionCases, ShowsResultUnitsAndMessage) {
    const ExpressionCase& c = GetParam();
    // A fresh model for each case, so no setting or field carries over from an earlier row.
    CalculatorModel model;
    model.UseUnitsToggled(c.settings.find('U') != std::string::npos);
    model.AngleChosen(c.settings.find('D') != std::string::npos ? AngleMode::Degrees
                                                                : AngleMode::Radians);
    model.DigitsChanged(c.digits);
    model.FieldEdited(TextField::AA, c.aa);
    model.FieldEdited(TextField::BB, c.bb);
    model.InputEdited(c.expression);

    const Display shown = model.Calculate();
    // Value and Undefined are the outcomes that show "=" before the result; every other outcome
    // checked must leave the marker empty.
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

// Names use the first 24 characters of the expression, with each run of other characters collapsed
// to one underscore. The line number keeps names distinct within a table, as gtest requires.
std::string CaseName(const ::testing::TestParamInfo<ExpressionCase>& info) {
    // "line14_2_pi": the table's line, then the expression's letters and digits.
    std::string name = "line" + std::to_string(info.param.line) + "_";
    for (const char c : info.param.expression.substr(0, 24)) {
        const bool word =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (word) {
            name += c;
        } else if (name.back() != '_') {
            name += '_';
        }
    }
    return name;
}

// Both tables share one test body and differ only in the prefix of their test names.
INSTANTIATE_TEST_SUITE_P(Operators, ExpressionCases,
                         ::testing::ValuesIn(LoadCases("expressions.tsv")), CaseName);
INSTANTIATE_TEST_SUITE_P(Functions, ExpressionCases,
                         ::testing::ValuesIn(LoadCases("functions.tsv")), CaseName);

} // namespace
} // namespace tarvik
