/*
 * Checks CalculatorModel through the same calls the calculator window makes. Each test edits the
 * input line and the AA, BB, W1 and W2 fields, sets the digits, units and angle settings, then
 * calculates, steps the history or clears. It then compares the returned Display and the stored
 * history with expected texts. Calc fixes the order used throughout: input, AA, BB, digits, then
 * Calculate. The DisplayRule table states what each command sequence leaves on screen, down to the
 * input line's caret and selection, and checks that the Display returned equals model.Shown().
 */
#include "calculator/model/calculator_model.h"
#include "calculator/model/insertion.h"
#include "engine/unit_text.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvik {
namespace {

// Types the fields and the input line, then calculates, as a user of the window would.
Display Calc(CalculatorModel& model, std::string_view input, std::string_view aa = "",
             std::string_view bb = "", int digits = 12) {
    // Every field is passed, even when empty, so each Calc call replaces the AA and BB texts left
    // by the call before it; a test that omits them calculates with both empty.
    model.InputEdited(input);
    model.FieldEdited(TextField::AA, aa);
    model.FieldEdited(TextField::BB, bb);
    // The digits are set before Calculate so the new result is formatted with them; 12 is the
    // default, the same value the window's rounding control starts at.
    model.DigitsChanged(digits);
    return model.Calculate();
}

// Each test gets a fresh model, so history, settings and the held value start empty.
class Calculate : public ::testing::Test {
  protected:
    CalculatorModel model;
};

TEST_F(Calculate, ShowsTheValueWithTheChosenDigitsAndKeepsTheSourceText) {
    // AA is typed in lower case. The history keeps the input upper-cased with AA not yet replaced,
    // while the value uses AA = 3: 2*3 + 1/3 = 6.333..., which shows with 6 digits as 6.33333.
    const Display shown = Calc(model, "2*aa + 1/3", "3", "", 6);
    EXPECT_EQ(shown.calculated, Calculated::Value);
    EXPECT_EQ(model.History().History()[0].InputText, "2*AA + 1/3");
    EXPECT_EQ(shown.result, "6.33333");
    EXPECT_EQ(shown.units, "");
    EXPECT_EQ(shown.marker, "=");
    EXPECT_EQ(model.RoundDigits(), 6);
    // ResultValue is compared exactly with the long double 6 + 1/3, so the model holds the full
    // value apart from its rounded text.
    EXPECT_EQ(model.ResultValue(), 6 + 1 / 3.0L);
}

// sec^2 in the divisor times sec leaves m/sec, shown upper-cased as {M/(SEC)}; with units off the
// same expression shows no units.
TEST_F(Calculate, ShowsUnitsOnlyWhileUseUnitsIsOn) {
    model.UseUnitsToggled(true);
    EXPECT_EQ(Calc(model, "9.81{m/sec^2}*2{sec}").units, "{M/(SEC)}");
    model.UseUnitsToggled(false);
    EXPECT_EQ(Calc(model, "9.81{m/sec^2}*2{sec} ").units, "");
}

// The first call sets 8 digits. The refused second call passes the default 12, yet RoundDigits
// stays 8, so a refused calculation does not take up the digits passed with it.
TEST_F(Calculate, AnErrorShowsErrorAndKeepsTheDigits) {
    Calc(model, "1", "", "", 8);
    const Display shown = Calc(model, "2*-3");
    EXPECT_EQ(shown.calculated, Calculated::Refused);
    EXPECT_EQ(shown.result, "Error");
    EXPECT_EQ(shown.units, "");
    EXPECT_EQ(shown.marker, "");
    EXPECT_EQ(model.RoundDigits(), 8);
    EXPECT_EQ(shown.message, "Syntax Err at 4:(2*-3)");
}

// An invalid exponent is its own outcome, not Refused. The message names the exponent upper-cased.
// The result text and ResultValue stay those of the earlier 4, and focusInput is false.
TEST_F(Calculate, AnInvalidExponentOnlySaysSoAndLeavesTheResultValue) {
    const Display before = Calc(model, "4");
    const Display shown = Calc(model, "1{m^x}");
    EXPECT_EQ(shown.calculated, Calculated::BadExponent);
    EXPECT_EQ(shown.message, "\"X\" is an invalid float");
    EXPECT_EQ(shown.result, before.result);
    EXPECT_FALSE(shown.focusInput);
    EXPECT_EQ(model.ResultValue(), 4);
}

// AA holds "BB+BB" and BB holds 2000 ones. Each of the 2000 aa becomes BB+BB and then two
// 2000-digit numbers, so the text would reach about eight million characters. It is refused with a
// message naming both variables.
TEST_F(Calculate, RefusesVariablesThatMultiplyTheExpressionBeyondMeasure) {
    std::string names;
    for (int i = 0; i < 2000; ++i) {
        names += "aa+";
    }
    const Display shown = Calc(model, names + "1", "BB+BB", std::string(2000, '1'));
    EXPECT_EQ(shown.calculated, Calculated::Refused);
    EXPECT_EQ(shown.result, "Error");
    EXPECT_EQ(shown.message, "AA and BB make the expression too long");
}

// DigitsChanged reformats the held value only while the marker is "=". After InputEdited blanks
// the marker, 8 digits leave "0.333333" and RoundDigits stays 6. After ClearResult the result
// stays empty.
TEST_F(Calculate, TheRoundingControlReformatsTheLatestValueOnlyBesideTheEqualsMarker) {
    Calc(model, "1/3");
    EXPECT_EQ(model.DigitsChanged(6).result, "0.333333");
    EXPECT_EQ(model.RoundDigits(), 6);
    model.InputEdited("1/3 ");
    EXPECT_EQ(model.DigitsChanged(8).result, "0.333333");
    model.ClearResult();
    EXPECT_EQ(model.DigitsChanged(8).result, "");
    EXPECT_EQ(model.RoundDigits(), 6);
}

// The trailing blanks differ on each pass, so no two input lines are the same. @ln(0) gives the
// same failure text at every digit count from 6 to 16, with Undefined and no message.
TEST_F(Calculate, ASilentFailureShowsTheFailureValueAtEveryDigitSetting) {
    for (int digits = 6; digits <= 16; ++digits) {
        const Display shown = Calc(
            model, "@ln(0)" + std::string(static_cast<std::size_t>(digits), ' '), "", "", digits);
        EXPECT_EQ(shown.result, "1.7E308") << digits << " digits";
        EXPECT_EQ(shown.calculated, Calculated::Undefined);
        EXPECT_FALSE(shown.message.has_value());
    }
    // Division by zero, an argument out of range and overflows all count as Undefined. 1.6e308 and
    // ordinary results count as Values.
    for (const char* expression : {"1/0", "@arcsin(2)", "1e300*1e300", "@exp(1e6)"}) {
        EXPECT_EQ(Calc(model, expression).calculated, Calculated::Undefined) << expression;
    }
    for (const char* expression : {"1.6e308", "2*3", "@ln(1)"}) {
        EXPECT_EQ(Calc(model, expression).calculated, Calculated::Value) << expression;
    }
}

// Of three calculations the middle one is refused. Entries 0 and 1 hold 1/3 and 2*AA, and entry 2
// is still unused with Age -1, so 2*-3 took no slot. The stored entry keeps the upper-cased input
// with AA unreplaced, the value 6, the units and the AA and BB texts as typed.
TEST_F(Calculate, RecordsSuccessesInTheHistoryButNotErrors) {
    model.UseUnitsToggled(true);
    Calc(model, "2*aa", "3{m}", "x");
    Calc(model, "2*-3");
    Calc(model, "1/3");
    ASSERT_EQ(model.History().History()[1].Age, 1);
    EXPECT_EQ(model.History().History()[2].Age, -1);
    const SAVEC& first = model.History().History()[1];
    EXPECT_EQ(first.InputText, "2*AA");
    EXPECT_EQ(first.Value, 6);
    EXPECT_EQ(first.UnitsText, "{M}");
    EXPECT_EQ(first.AAText, "3{m}");
    EXPECT_EQ(first.BBText, "x");

    // With "1" newest at 6 digits, one Up shows 1/3 reformatted with the digits in force now, not
    // the 12 it was calculated with. A Down at position 0 leaves everything as it was and does not
    // ask for the result to be announced.
    Calc(model, "1", "", "", 6);
    const Display shown = model.HistoryStep(HistoryArrow::Up);
    EXPECT_EQ(shown.input, "1/3");
    EXPECT_EQ(shown.result, "0.333333") << "shown with the digits in force now";
    EXPECT_EQ(shown.historyPosition, "-1");
    const Display newest = model.HistoryStep(HistoryArrow::Down);
    EXPECT_EQ(newest.historyPosition, "0");
    const Display unchanged = model.HistoryStep(HistoryArrow::Down);
    EXPECT_EQ(unchanged.input, newest.input);
    EXPECT_EQ(unchanged.result, newest.result);
    EXPECT_EQ(unchanged.historyPosition, "0");
    EXPECT_FALSE(unchanged.announceResult);
}

// What each command leaves on the screen: the marker, the history position, the texts, and where
// the input line's caret and selection are.
struct DisplayRule {
    // name labels the row in failure output through PrintTo. commands runs on a fresh model and
    // returns the Display of its last call.
    const char* name;
    std::function<Display(CalculatorModel&)> commands;
    const char* marker;
    const char* position;
    const char* input;
    const char* result;
    // aa and w2 default to empty, so rows that never touch those fields need not state them.
    const char* aa = "";
    const char* w2 = "";
    // Given in the order caret, start, length, as every row below writes it.
    InputSelection selection;
};

// Lets gtest print a row by its name rather than as raw bytes.
void PrintTo(const DisplayRule& rule, std::ostream* os) {
    *os << rule.name;
}

class DisplayRules : public ::testing::TestWithParam<DisplayRule> {};

TEST_P(DisplayRules, LeaveTheScreenAsTheWindowShowsIt) {
    CalculatorModel model;
    const DisplayRule& rule = GetParam();
    // Only the last command's Display is checked, and it must equal model.Shown() as well as the
    // row's expectations.
    const Display shown = rule.commands(model);
    EXPECT_EQ(shown, model.Shown()) << "the returned display is the model's";
    EXPECT_EQ(shown.marker, rule.marker);
    EXPECT_EQ(shown.historyPosition, rule.position);
    EXPECT_EQ(shown.input, rule.input);
    EXPECT_EQ(shown.result, rule.result);
    EXPECT_EQ(shown.aa, rule.aa);
    EXPECT_EQ(shown.w2, rule.w2);
    EXPECT_EQ(shown.selection.caret, rule.selection.caret);
    EXPECT_EQ(shown.selection.selectionStart, rule.selection.selectionStart);
    EXPECT_EQ(shown.selection.selectionLength, rule.selection.selectionLength);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DisplayRules,
    ::testing::Values(
        DisplayRule{.name = "a result shows the marker, position 0 and the caret at the end",
                    .commands = [](CalculatorModel& m) { return Calc(m, "2*3"); },
                    .marker = "=",
                    .position = "0",
                    .input = "2*3",
                    .result = "6",
                    .selection = {3, 3, 0}},
        DisplayRule{.name = "editing the line blanks the marker and leaves the caret to the face",
                    .commands =
                        [](CalculatorModel& m) {
                            // InputEdited itself returns the Display. The marker becomes a blank
                            // space, not empty, while the result 6 and the caret at 3 stay from
                            // the calculation.
                            Calc(m, "2*3");
                            return m.InputEdited("2*4");
                        },
                    .marker = " ",
                    .position = "0",
                    .input = "2*4",
                    .result = "6",
                    .selection = {3, 3, 0}},
        DisplayRule{.name = "an error clears the marker and keeps the history position",
                    .commands =
                        [](CalculatorModel& m) {
                            // Two results and one Up put the position at -1. The refused 2*-3 then
                            // empties the marker and shows Error, keeps -1, and puts the caret
                            // after the four characters.
                            Calc(m, "1");
                            Calc(m, "2");
                            m.HistoryStep(HistoryArrow::Up);
                            return Calc(m, "2*-3");
                        },
                    .marker = "",
                    .position = "-1",
                    .input = "2*-3",
                    .result = "Error",
                    .selection = {4, 4, 0}},
        DisplayRule{.name = "a history step shows its entry beside the marker, caret at the end",
                    .commands =
                        [](CalculatorModel& m) {
                            // The entry shown by Up brings back its AA text "5" along with its
                            // input and result.
                            Calc(m, "1+1", "5");
                            Calc(m, "2");
                            return m.HistoryStep(HistoryArrow::Up);
                        },
                    .marker = "=",
                    .position = "-1",
                    .input = "1+1",
                    .result = "2",
                    .aa = "5",
                    .selection = {3, 3, 0}},
        DisplayRule{.name = "an insertion goes before the selection, the caret after it",
                    .commands =
                        [](CalculatorModel& m) {
                            // On "1+3" the selection is caret 3, start 2, length 1. The text goes
                            // in at the start, giving "1+2{m}3", and the caret moves to 2 + 4 = 6
                            // with nothing selected; nothing was calculated, so the result is
                            // empty.
                            m.InputEdited("1+3");
                            m.SelectionSeen({3, 2, 1});
                            return m.Insert("2{m}", CalculatorTailLimit);
                        },
                    .marker = " ",
                    .position = "0",
                    .input = "1+2{m}3",
                    .result = "",
                    .selection = {6, 6, 0}},
        DisplayRule{.name = "W2 inserts the storage at the caret and clears the marker",
                    .commands =
                        [](CalculatorModel& m) {
                            // With the caret at 0, W2's "7" goes in front of the line's "5",
                            // giving "75" with the caret at 1. The marker is emptied, not blanked,
                            // and the result 5 stays.
                            Calc(m, "5");
                            m.FieldEdited(TextField::W2, "7");
                            m.SelectionSeen({0, 0, 0});
                            return m.InsertStorage(TextField::W2);
                        },
                    .marker = "",
                    .position = "0",
                    .input = "75",
                    .result = "5",
                    .w2 = "7",
                    .selection = {1, 1, 0}},
        DisplayRule{.name = "ResultTo copies the result and its units as shown",
                    .commands =
                        [](CalculatorModel& m) {
                            // With units on, ResultTo writes the result with its upper-cased
                            // units, "2{M}", into each field. Only the second call's Display is
                            // checked.
                            m.UseUnitsToggled(true);
                            Calc(m, "2{m}");
                            m.ResultTo(TextField::W2);
                            return m.ResultTo(TextField::AA);
                        },
                    .marker = "=",
                    .position = "0",
                    .input = "2{m}",
                    .result = "2",
                    .aa = "2{M}",
                    .w2 = "2{M}",
                    .selection = {4, 4, 0}},
        DisplayRule{.name = "Clear Input keeps the result",
                    .commands =
                        [](CalculatorModel& m) {
                            // Clear Input empties the line and the marker and puts the caret at 0,
                            // but the result 4 stays.
                            Calc(m, "4");
                            return m.ClearInput();
                        },
                    .marker = "",
                    .position = "0",
                    .input = "",
                    .result = "4",
                    .selection = {0, 0, 0}},
        DisplayRule{.name = "Clear Result keeps the input line and its caret",
                    .commands =
                        [](CalculatorModel& m) {
                            // The caret stays at 1, the end of "4", while the result and marker
                            // are emptied.
                            Calc(m, "4");
                            return m.ClearResult();
                        },
                    .marker = "",
                    .position = "0",
                    .input = "4",
                    .result = "",
                    .selection = {1, 1, 0}},
        DisplayRule{.name = "Clear All keeps W2 and the history position",
                    .commands =
                        [](CalculatorModel& m) {
                            // W1 and W2 are filled before clearing. Afterwards W2 still reads 9,
                            // AA and W1 are empty, and the position -1 from the Up step survives.
                            m.FieldEdited(TextField::W2, "9");
                            m.FieldEdited(TextField::W1, "8");
                            Calc(m, "aa+1", "1");
                            Calc(m, "2", "1");
                            m.HistoryStep(HistoryArrow::Up);
                            return m.ClearAll();
                        },
                    .marker = "",
                    .position = "-1",
                    .input = "",
                    .result = "",
                    .w2 = "9",
                    .selection = {0, 0, 0}},
        DisplayRule{.name = "an invalid exponent changes nothing on the screen",
                    .commands =
                        [](CalculatorModel& m) {
                            // The line now reads "1{m^x}", but the marker stays blank, the result
                            // stays 4, and the caret stays at 1 where the earlier calculation of
                            // "4" left it.
                            Calc(m, "4");
                            return Calc(m, "1{m^x}");
                        },
                    .marker = " ",
                    .position = "0",
                    .input = "1{m^x}",
                    .result = "4",
                    .selection = {1, 1, 0}}),
    [](const ::testing::TestParamInfo<DisplayRule>& row) {
        // gtest allows only letters, digits and underscores in parameter names, which the
        // descriptive row names are not, so rows are named by index.
        return "rule" + std::to_string(row.index);
    });

// ClearAll keeps UseUnits with the conversion window reported as shown, degrees, 8 digits, the
// history and the held value @sin(30) = 0.5, while W1 is emptied.
TEST(ClearAll, KeepsTheSettingsTheHistoryAndTheLastValue) {
    CalculatorModel model;
    model.UseUnitsToggled(true);
    model.AngleChosen(AngleMode::Degrees);
    Calc(model, "@sin(30)", "", "", 8);
    const Display cleared = model.ClearAll();
    EXPECT_TRUE(cleared.settings.UseUnits);
    EXPECT_TRUE(cleared.ConversionShown());
    EXPECT_EQ(cleared.settings.angleMode, AngleMode::Degrees);
    EXPECT_EQ(cleared.digits, 8);
    EXPECT_EQ(cleared.w1, "");
    EXPECT_EQ(model.ResultValue(), 0.5L);
    EXPECT_EQ(model.History().History()[0].InputText, "@SIN(30)");
}

// 9.81*2 + 3 = 22.62 in M/(SEC). ResultAsInput appends the units in braces so the text can be
// typed back, and SpokenResult reads "/" as "per". Turning units off drops them from
// ResultAsInput.
TEST(ResultAsInput, TypesBackTheValueWithItsUnitsWhileTheyAreInUse) {
    CalculatorModel model;
    model.UseUnitsToggled(true);
    const Display shown = Calc(model, "9.81{m/sec^2}*2{sec}+3{m/sec}");
    EXPECT_EQ(shown.ResultAsInput(), "22.62{M/(SEC)}");
    EXPECT_EQ(shown.SpokenResult(), "22.62 M per SEC");
    EXPECT_EQ(model.UseUnitsToggled(false).ResultAsInput(), "22.62");
}

} // namespace
} // namespace tarvik
