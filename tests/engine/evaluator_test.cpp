/*
 * Drives the whole Engine through Evaluate. Each test checks both the outcome, a variant of Value,
 * Undefined, Refused or InvalidExponent, and the state left behind: the working text, the
 * operation and result tables, and the error flag. The tests show an expression being normalised
 * into the working text, reduced by recording operations innermost first and replacing each with a
 * reference such as %00, and only then run over the table in order. They pin the limits of that
 * process, 255 operations and 127 nested groups, and how references are numbered and read back.
 */
#include "engine/engine.h"
#include "engine/unit_text.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvik {
namespace {

// Each test gets a fresh Engine. Settings is passed on every Evaluate, so a test may change it
// between calls and the next evaluation uses the new value.
class Evaluator : public ::testing::Test {
  protected:
    EngineSettings settings{.UseUnits = true};

    std::unique_ptr<Engine> engine = std::make_unique<Engine>();

    Evaluation Evaluate(const std::string& expression) {
        return engine->Evaluate(expression, settings);
    }
};

// The value of an outcome that must be one; the report of one that must be refused.
const evaluation::Value& ValueOf(const Evaluation& outcome) {
    // std::get throws std::bad_variant_access when the outcome is not a Value, and gtest reports
    // that as a failure of the test.
    return std::get<evaluation::Value>(outcome);
}
std::string ReportOf(const Evaluation& outcome) {
    // Any outcome other than Refused yields a fixed text, so a mismatch still prints readable
    // output.
    const auto* refused = std::get_if<evaluation::Refused>(&outcome);
    return refused != nullptr ? refused->report.Text() : "(not refused)";
}

TEST_F(Evaluator, RecordsOperationsInnermostFirstAndRunsThemInOrder) {
    // 4^2 is innermost and is recorded first as result 0 (16). Next comes the multiplication as
    // result 1 (48), then the addition as result 2. The working text ends as the last reference,
    // index 2, written %20.
    const Evaluation evaluation = Evaluate("(2+3*4^2)");
    EXPECT_FALSE(engine->ErrorFlag());
    EXPECT_EQ(engine->WorkingText(), "%20");
    ASSERT_EQ(engine->OperationCount(), 3);
    EXPECT_EQ(engine->OperationTable()[0].opcode, OpCode::Power);
    EXPECT_EQ(engine->OperationTable()[1].opcode, OpCode::Multiply);
    EXPECT_EQ(engine->OperationTable()[2].opcode, OpCode::Add);
    EXPECT_EQ(engine->OperationTable()[2].resultIndex, 2);
    EXPECT_EQ(engine->ResultTable()[0].value, 16);
    EXPECT_EQ(engine->ResultTable()[1].value, 48);
    EXPECT_EQ(ValueOf(evaluation).value, 50);
}

TEST_F(Evaluator, KeepsTheSoleOperandWhenNothingIsRecorded) {
    // A lone literal records no operation, so the value and its units come from SoleOperand.
    const Evaluation evaluation = Evaluate("5{M}");
    EXPECT_EQ(engine->OperationCount(), 0);
    EXPECT_EQ(engine->SoleOperand().value, 5);
    EXPECT_EQ(ValueOf(evaluation).value, 5);
    EXPECT_EQ(FormatUnits(ValueOf(evaluation).units), "{M}");
}

TEST_F(Evaluator, AReductionErrorStopsBeforeTheRun) {
    Evaluate("7{KG}");
    // A second decimal point is a syntax error found while reducing, so ran stays false. Position
    // 7 is the closing parenthesis of the seven-character "(2.3.4)".
    const Evaluation evaluation = Evaluate("2.3.4");
    EXPECT_TRUE(engine->ErrorFlag());
    ASSERT_TRUE(std::holds_alternative<evaluation::Refused>(evaluation));
    EXPECT_FALSE(std::get<evaluation::Refused>(evaluation).ran);
    EXPECT_EQ(ReportOf(evaluation), "Syntax Err at 7:(2.3.4)");
}

TEST_F(Evaluator, ASilentFailureNeverReturnsEarlierUnits) {
    Evaluate("7{KG}");
    // Division by zero leaves the flag down and gives Undefined, which carries no units, so the KG
    // of the previous evaluation has nowhere to appear.
    const Evaluation evaluation = Evaluate("2{M}/0");
    EXPECT_FALSE(engine->ErrorFlag());
    EXPECT_TRUE(std::holds_alternative<evaluation::Undefined>(evaluation))
        << "undefined: FailureValue and no units, none of the 7{KG} before";
}

TEST_F(Evaluator, AReportedRunFailureReturnsTheFailureValue) {
    // Different units show up only while running, after reduction has turned the text into the
    // single reference %00. The report therefore shows that text at position 0, and ran is true.
    const Evaluation evaluation = Evaluate("3{M}+2{SEC}");
    EXPECT_TRUE(engine->ErrorFlag());
    ASSERT_TRUE(std::holds_alternative<evaluation::Refused>(evaluation));
    EXPECT_TRUE(std::get<evaluation::Refused>(evaluation).ran) << "the run left FailureValue";
    EXPECT_EQ(ReportOf(evaluation), "Cannot add different units at 0:%00");
}

TEST_F(Evaluator, AnInvalidExponentEndsTheEvaluationWithoutAReportOrTheFlag) {
    // A non-numeric exponent ends the evaluation with its own outcome, whose message quotes the
    // exponent text.
    const Evaluation evaluation = Evaluate("1{M^X}");
    ASSERT_TRUE(std::holds_alternative<evaluation::InvalidExponent>(evaluation));
    EXPECT_EQ(std::get<evaluation::InvalidExponent>(evaluation).message,
              "\"X\" is an invalid float");
    EXPECT_FALSE(engine->ErrorFlag());
    // Nothing of it stays behind: deep nesting is still allowed afterwards.
    const std::string nested = std::string(127, '(') + "1{M^X}" + std::string(127, ')');
    EXPECT_TRUE(std::holds_alternative<evaluation::InvalidExponent>(Evaluate(nested)));
    EXPECT_TRUE(Succeeded(Evaluate(std::string(127, '(') + "2" + std::string(127, ')'))));
}

TEST_F(Evaluator, RunsTwoHundredFiftyFiveOperationsAndRefusesMore) {
    // "0" followed by 255 copies of "+1" makes exactly 255 additions; one more addition is
    // refused, and the report carries the working text.
    std::string sum = "0";
    for (int i = 0; i < 255; ++i) {
        sum += "+1";
    }
    const Evaluation evaluation = Evaluate(sum);
    EXPECT_FALSE(engine->ErrorFlag());
    EXPECT_EQ(ValueOf(evaluation).value, 255);

    const Evaluation refused = Evaluate(sum + "+1");
    EXPECT_TRUE(engine->ErrorFlag());
    EXPECT_TRUE(ReportOf(refused).starts_with("Too many operations at 0:(")) << ReportOf(refused);
}

// References are written low digit first in base 16 with the digits 0-9 then J-O, and each
// operation reads the reference the one before it wrote.
TEST_F(Evaluator, HandsOutReferencesInOrderAndReadsThemBack) {
    // Each pair gives an operation count and the reference of its last operation, at index
    // count-1. For example, 255 operations end at index 254, low digit 14 (N) then high digit 15
    // (O), hence %NO. 32 operations end at index 31, written %O1.
    const std::vector<std::pair<int, const char*>> lastReference{
        {1, "%00"}, {10, "%90"}, {11, "%J0"}, {17, "%01"}, {32, "%O1"}, {255, "%NO"}};
    for (const auto& [operations, reference] : lastReference) {
        std::string sum = "0";
        for (int i = 0; i < operations; ++i) {
            sum += "+1";
        }
        const Evaluation evaluation = Evaluate(sum);
        EXPECT_EQ(ValueOf(evaluation).value, operations);
        EXPECT_EQ(engine->WorkingText(), reference) << operations << " operations";
        // From operation 1 on, each operation's left operand is the result of the one before, so
        // the additions chain left to right.
        for (int i = 1; i < operations; ++i) {
            const Operand& a = engine->OperationTable()[static_cast<std::size_t>(i)].a;
            ASSERT_EQ(a.kind, OperandKind::Reference);
            ASSERT_EQ(a.referenceIndex, i - 1);
        }
    }
}

TEST(ReferenceDigits, EncodeAndDecodeEverySixteenthDigit) {
    // Each of the 16 digit values must map to its character and back again.
    const std::string digits = "0123456789JKLMNO";
    for (int v = 0; v < 16; ++v) {
        EXPECT_EQ(EncodeRefDigit(v), digits[static_cast<std::size_t>(v)]);
        EXPECT_EQ(DecodeRefDigit(digits[static_cast<std::size_t>(v)]), v);
    }
}

TEST(ErrorReport, NamesThePositionAndTheWorkingText) {
    // Text joins the message, " at ", the position exactly as given (even a negative one), then
    // ":" and the working text.
    EXPECT_EQ((ErrorReport{"Syntax Err", -3, "(%00)"}.Text()), "Syntax Err at -3:(%00)");
}

// The working text as the scanner leaves it, seen in the message of an expression with one ")"
// too many: letters in capitals, blanks, "=" and labels gone, PI spelled out.
TEST_F(Evaluator, NormalisesTheExpressionBeforeReadingIt) {
    // Each input has one ")" too many, so the report at position 1 shows the normalised text
    // inside the added outer parentheses. Letters are upper-cased, the byte \xe9 and the tab are
    // kept, and the 600-character label is dropped, with PI written out ahead of the 2000 ones.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"x\xe9y\tz)", "(X\xe9Y\tZ))"},
        {"PI\"" + std::string(600, 'x') + "\"+" + std::string(2000, '1') + ")",
         "(3.1415926535897932+" + std::string(2000, '1') + "))"},
    };
    for (const auto& [input, normalised] : cases) {
        EXPECT_EQ(ReportOf(Evaluate(input)), "Unbalanced parens at 1:" + normalised);
    }
    // An unclosed unit brace raises the flag; the next plain evaluation must find it cleared.
    Evaluate("1{");
    ASSERT_TRUE(engine->ErrorFlag());
    Evaluate("1");
    EXPECT_FALSE(engine->ErrorFlag()) << "each evaluation starts with the flag cleared";
}

// Every replacement keeps all of the text after it, however long.
TEST_F(Evaluator, EvaluatesALongExpressionExactlyAsTyped) {
    settings.UseUnits = false;
    // 120 groups around 2*3, then a number with 700 leading zeros, make a text long after each
    // replacement. With units off the sum is 6 + 1 = 7.
    const std::string nested = std::string(120, '(') + "2*3" + std::string(120, ')');
    const Evaluation evaluation = Evaluate(nested + "+" + std::string(700, '0') + "1{M}*1{M}/1{M}");
    ASSERT_TRUE(std::holds_alternative<evaluation::Value>(evaluation)) << ReportOf(evaluation);
    EXPECT_EQ(ValueOf(evaluation).value, 7);
    EXPECT_EQ(FormatUnits(ValueOf(evaluation).units), "{M}")
        << "6 without units plus 1{M}: the right operand's units";
}

TEST_F(Evaluator, RefusesGroupsNestedDeeperThan128) {
    // nested(d) wraps -2 in d groups. For d=128 the refusal comes at position 129, which, counting
    // the scanner's outer parenthesis, is the last '('.
    const auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '(') + "-2" +
               std::string(static_cast<std::size_t>(depth), ')');
    };
    // At 127 groups, -2 times @sqrt(4) gives -4.
    const Evaluation deep = Evaluate(nested(127) + "*@sqrt(4)");
    ASSERT_TRUE(std::holds_alternative<evaluation::Value>(deep)) << ReportOf(deep);
    EXPECT_EQ(ValueOf(deep).value, -4);

    const Evaluation tooDeep = Evaluate(nested(128));
    EXPECT_TRUE(ReportOf(tooDeep).starts_with("Nesting too deep at 129:(((")) << ReportOf(tooDeep);

    // Far deeper input is refused the same way instead of exhausting the stack.
    EXPECT_TRUE(std::holds_alternative<evaluation::Refused>(Evaluate(nested(200000))));
    EXPECT_TRUE(engine->ErrorFlag());
}

TEST_F(Evaluator, ComparesUnitsOnlyWhileUseUnitsIsOn) {
    // With UseUnits off, adding metres to seconds is allowed and the sum takes the right operand's
    // units, {SEC}. Switched back on, the same text raises the flag.
    settings.UseUnits = false;
    const Evaluation evaluation = Evaluate("3{M}+2{SEC}");
    EXPECT_FALSE(engine->ErrorFlag());
    EXPECT_EQ(ValueOf(evaluation).value, 5);
    EXPECT_EQ(FormatUnits(ValueOf(evaluation).units), "{SEC}");
    settings.UseUnits = true;
    Evaluate("3{M}+2{SEC}");
    EXPECT_TRUE(engine->ErrorFlag());
}

} // namespace
} // namespace tarvik
