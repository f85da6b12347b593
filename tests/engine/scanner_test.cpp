/*
 * Tests the scanner half of Engine directly through its fields and helpers. NormaliseExpression
 * builds WorkingText, and ReadOperand reads one literal or reference at a 1-based position.
 * NewReference and MakeReference hand out reference texts and take them back, MatchKeyword
 * compares text in place, and ReportError sends a message. Messages reach the fixture through the
 * callback given to the constructor, so a test can also check that none were sent.
 */
#include "engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvik {
namespace {

class Scanner : public ::testing::Test {
  protected:
    EngineSettings settings;
    std::vector<std::string> messages;
    // Declared after settings and messages, the engine is destroyed before them, so its callback
    // never outlives the vector it fills.
    std::unique_ptr<Engine> engine =
        std::make_unique<Engine>(settings, [this](const std::string& m) { messages.push_back(m); });
};

TEST_F(Scanner, NormalisesTheExpression) {
    // PI becomes a 17-significant-digit value even inside unit braces, as {PINT} shows. In PPII
    // only the inner PI is replaced, and labels in double quotes vanish without a trace.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"2 * pi", "(2*3.1415926535897932)"},
        {"1.5e-3 {m / sec}", "(1.5E-3{M/SEC})"},
        {"4046.856{\"hectare\" m^2} =", "(4046.856{M^2})"},
        {"2{PINT}", "(2{3.1415926535897932NT})"},
        {"\"a\"1\"b\"+\"c\"2", "(1+2)"},
        {"x\xe9y\tz", "(X\xe9Y\tZ)"},
        // PI is found once blanks and "=" are gone, but not across a label.
        {"p i+P=I", "(3.1415926535897932+3.1415926535897932)"},
        {"P\"x\"I", "(PI)"},
        {"PPII", "(P3.1415926535897932I)"},
    };
    for (const auto& [input, normalised] : cases) {
        engine->NormaliseExpression(input);
        EXPECT_FALSE(engine->ErrorFlag) << input;
        EXPECT_EQ(engine->WorkingText, normalised) << input;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(Scanner, ClearsTheErrorFlagWhenItStarts) {
    engine->ErrorFlag = true;
    engine->NormaliseExpression("1");
    EXPECT_FALSE(engine->ErrorFlag);
}

TEST_F(Scanner, LiftsLengthLimitsOfLabelsAndTextAfterPi) {
    const std::string tail(2000, '1');
    engine->NormaliseExpression("PI\"" + std::string(600, 'x') + "\"" + tail);
    EXPECT_EQ(engine->WorkingText, "(3.1415926535897932" + tail + ")");
}

TEST_F(Scanner, ReadsANumberWithItsUnits) {
    engine->NormaliseExpression("1.5e-3 {m / sec}+1");
    Operand operand;
    // In "(1.5E-3{M/SEC}+1)" the number starts at position 2 and its units end with the "}" at 14,
    // which ReadOperand returns. The 1 at 16 is a one-character literal with no units.
    EXPECT_EQ(engine->ReadOperand(2, operand), 14);
    EXPECT_EQ(operand.kind, OperandKind::Literal);
    EXPECT_EQ(operand.value, 1.5E-3L);
    ASSERT_EQ(operand.units.count, 2);
    EXPECT_EQ(operand.units.factors[0].Name(), "M");
    EXPECT_EQ(operand.units.factors[1].Name(), "SEC");
    EXPECT_EQ(operand.units.factors[1].exponent, -1);
    EXPECT_EQ(engine->ReadOperand(16, operand), 16);
    EXPECT_EQ(operand.units.count, 0);
    EXPECT_FALSE(engine->ErrorFlag);
}

TEST_F(Scanner, ReadsAReferenceLowDigitFirst) {
    // Each reference is three characters long, so reading at p returns p+2. %J0 is 10, %01 is 16,
    // and %OO is 15+15*16=255.
    engine->WorkingText = "(%J0+%01*%OO)";
    Operand operand;
    const std::vector<std::pair<int, int>> positions{{2, 10}, {6, 16}, {10, 255}};
    for (const auto& [position, index] : positions) {
        EXPECT_EQ(engine->ReadOperand(position, operand), position + 2);
        EXPECT_EQ(operand.kind, OperandKind::Reference);
        EXPECT_EQ(operand.referenceIndex, index);
    }
}

TEST(ReferenceDigits, EncodeAndDecodeEverySixteenthDigit) {
    const std::string digits = "0123456789JKLMNO";
    for (int v = 0; v < 16; ++v) {
        EXPECT_EQ(EncodeRefDigit(v), digits[static_cast<std::size_t>(v)]);
        EXPECT_EQ(DecodeRefDigit(digits[static_cast<std::size_t>(v)]), v);
    }
}

TEST_F(Scanner, HandsOutReferencesInOrder) {
    std::vector<std::string> texts;
    engine->OperationTable.resize(1);
    // With OperationCount held at 1, each call writes the new index into the last operation's
    // resultIndex and moves the counter on by one.
    for (int i = 0; i < 256; ++i) {
        engine->OperationCount = 1;
        texts.push_back(engine->NewReference());
        EXPECT_EQ(engine->OperationTable[0].resultIndex, i);
    }
    EXPECT_EQ(texts[0], "%00");
    EXPECT_EQ(texts[9], "%90");
    EXPECT_EQ(texts[10], "%J0");
    EXPECT_EQ(texts[16], "%01");
    EXPECT_EQ(texts[31], "%O1");
    EXPECT_EQ(texts[255], "%OO");

    Operand operand;
    // MakeReference refers to the index one below the counter, here 17-1=16.
    engine->ReferenceCounter = 17;
    engine->MakeReference(operand);
    EXPECT_EQ(operand.kind, OperandKind::Reference);
    EXPECT_EQ(operand.referenceIndex, 16);
}

TEST_F(Scanner, MatchesKeywordsOnlyWithinTheText) {
    engine->WorkingText = "(@SINH(1))";
    // In "(@SINH(1))" position 2 is @, so @SIN matches but @SIN( fails at H. An empty keyword
    // matches, and 1))X at 8 fails because it runs past the end.
    EXPECT_TRUE(engine->MatchKeyword(2, "@SIN"));
    EXPECT_FALSE(engine->MatchKeyword(2, "@SIN("));
    EXPECT_TRUE(engine->MatchKeyword(2, "@SINH("));
    EXPECT_TRUE(engine->MatchKeyword(5, ""));
    EXPECT_FALSE(engine->MatchKeyword(8, "1))X"));
    EXPECT_TRUE(engine->MatchKeyword(8, "1))"));
    engine->WorkingText = "(" + std::string(40, 'A') + ")";
    EXPECT_TRUE(engine->MatchKeyword(2, std::string(35, 'A') + "B")); // cut to 35 characters
}

TEST_F(Scanner, ReportsWithPositionAndWorkingText) {
    engine->WorkingText = "(%00)";
    // ReportError sends the message once through the callback and raises ErrorFlag.
    engine->ReportError("Syntax Err", -3);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0], "Syntax Err at -3:(%00)");
    EXPECT_TRUE(engine->ErrorFlag);
}

} // namespace
} // namespace tarvik
