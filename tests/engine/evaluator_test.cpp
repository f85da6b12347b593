#include "engine.h"
#include "unit_text.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvik {
namespace {

class Evaluator : public ::testing::Test {
  protected:
    EngineSettings settings{.UseUnits = true};
    std::vector<std::string> messages;
    std::unique_ptr<Engine> engine =
        std::make_unique<Engine>(settings, [this](const std::string& m) { messages.push_back(m); });
    Extended value = 0;
    UnitVector units;

    void Evaluate(const std::string& expression) { engine->Evaluate(expression, value, units); }
};

TEST_F(Evaluator, RecordsOperationsInnermostFirstAndRunsThemInOrder) {
    Evaluate("(2+3*4^2)");
    EXPECT_FALSE(engine->ErrorFlag);
    EXPECT_EQ(engine->WorkingText, "%20");
    ASSERT_EQ(engine->OperationCount, 3);
    EXPECT_EQ(engine->OperationTable[0].opcode, OpCode::Power);
    EXPECT_EQ(engine->OperationTable[1].opcode, OpCode::Multiply);
    EXPECT_EQ(engine->OperationTable[2].opcode, OpCode::Add);
    EXPECT_EQ(engine->OperationTable[2].resultIndex, 2);
    EXPECT_EQ(engine->ResultTable[0].value, 16);
    EXPECT_EQ(engine->ResultTable[1].value, 48);
    EXPECT_EQ(value, 50);
}

TEST_F(Evaluator, KeepsTheSoleOperandWhenNothingIsRecorded) {
    Evaluate("5{M}");
    EXPECT_EQ(engine->OperationCount, 0);
    EXPECT_EQ(engine->SoleOperand.value, 5);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(FormatUnits(units), "{M}");
}

TEST_F(Evaluator, LeavesValueAndUnitsUnwrittenAfterAReductionError) {
    Evaluate("7{KG}");
    Evaluate("2.3.4");
    EXPECT_TRUE(engine->ErrorFlag);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(FormatUnits(units), "{KG}");
}

TEST_F(Evaluator, ASilentFailureNeverReturnsEarlierUnits) {
    Evaluate("7{KG}");
    Evaluate("2{M}/0");
    EXPECT_FALSE(engine->ErrorFlag);
    EXPECT_EQ(value, FailureValue);
    EXPECT_EQ(units.count, 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Evaluator, AReportedRunFailureReturnsTheFailureValue) {
    Evaluate("3{M}+2{SEC}");
    EXPECT_TRUE(engine->ErrorFlag);
    EXPECT_EQ(value, FailureValue);
    EXPECT_EQ(units.count, 0);
}

TEST_F(Evaluator, PassesTheInvalidFloatExceptionThroughWithoutSettingTheFlag) {
    EXPECT_THROW(Evaluate("1{M^X}"), InvalidFloat);
    EXPECT_FALSE(engine->ErrorFlag);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Evaluator, RunsTwoHundredFiftyFiveOperationsAndRefusesMore) {
    std::string sum = "0";
    for (int i = 0; i < 255; ++i) {
        sum += "+1";
    }
    Evaluate(sum);
    EXPECT_FALSE(engine->ErrorFlag);
    EXPECT_EQ(value, 255);

    Evaluate(sum + "+1");
    EXPECT_TRUE(engine->ErrorFlag);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages[0].starts_with("Too many operations at 0:(")) << messages[0];
}

// Every replacement keeps all of the text after it, however long.
TEST_F(Evaluator, EvaluatesALongExpressionExactlyAsTyped) {
    settings.UseUnits = false;
    const std::string nested = std::string(120, '(') + "2*3" + std::string(120, ')');
    Evaluate(nested + "+" + std::string(700, '0') + "1{M}*1{M}/1{M}");
    EXPECT_FALSE(engine->ErrorFlag) << (messages.empty() ? "" : messages[0]);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(FormatUnits(units), "{M}") << "6 without units plus 1{M}: the right operand's units";
}

TEST_F(Evaluator, RefusesGroupsNestedDeeperThan128) {
    const auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '(') + "-2" +
               std::string(static_cast<std::size_t>(depth), ')');
    };
    Evaluate(nested(127) + "*@sqrt(4)");
    EXPECT_FALSE(engine->ErrorFlag) << (messages.empty() ? "" : messages[0]);
    EXPECT_EQ(value, -4);

    Evaluate(nested(128));
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages[0].starts_with("Nesting too deep at 129:(((")) << messages[0];

    // Far deeper input is refused the same way instead of exhausting the stack.
    Evaluate(nested(200000));
    EXPECT_TRUE(engine->ErrorFlag);
    EXPECT_EQ(messages.size(), 2U);
}

TEST_F(Evaluator, ComparesUnitsOnlyWhileUseUnitsIsOn) {
    settings.UseUnits = false;
    Evaluate("3{M}+2{SEC}");
    EXPECT_FALSE(engine->ErrorFlag);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(FormatUnits(units), "{SEC}");
    settings.UseUnits = true;
    Evaluate("3{M}+2{SEC}");
    EXPECT_TRUE(engine->ErrorFlag);
}

} // namespace
} // namespace tarvik
