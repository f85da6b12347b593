/*
 * Checks the function keyword table and how FindFunction picks a keyword from text. Then checks
 * that the angle mode passed with each evaluation decides how trigonometric functions read and
 * return angles.
 */
#include "engine/engine.h"
#include "engine/functions.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvik {
namespace {

TEST(FunctionTable, HoldsTheEighteenKeywordsInLookupOrder) {
    const auto table = FunctionTable();
    ASSERT_EQ(table.size(), 18U);
    // Lookup goes in table order, so each index matters. @LOG10 has no "(" and so matches any text
    // starting with it, such as @LOG10X(.
    EXPECT_EQ(table[0].keyword, "@LN(");
    EXPECT_EQ(table[1].keyword, "@LOG10");
    EXPECT_EQ(table[1].opcode, OpCode::Log10);
    EXPECT_EQ(table[9].keyword, "@SINH(");
    EXPECT_EQ(table[17].keyword, "@TDEGKTOTDEGC(");
    EXPECT_EQ(table[17].opcode, OpCode::KelvinToCelsius);
    for (const auto& entry : table) {
        EXPECT_TRUE(IsFunction(entry.opcode)) << entry.keyword;
    }
}

TEST(FunctionTable, TakesTheFirstKeywordTheTextBeginsWith) {
    // The text must begin with a whole keyword; @SINH( and @SIN( are told apart by the character
    // after N.
    const std::vector<std::pair<const char*, OpCode>> cases{
        {"@SINH(1))", OpCode::Sinh},     {"@SIN(1))", OpCode::Sin},
        {"@COSH(1))", OpCode::Cosh},     {"@LOG10X(1))", OpCode::Log10},
        {"@ARCCOS(1))", OpCode::ArcCos}, {"@TDEGFTOTDEGK(1))", OpCode::FahrenheitToKelvin}};
    for (const auto& [text, opcode] : cases) {
        const auto found = FindFunction(text);
        ASSERT_TRUE(found.has_value()) << text;
        EXPECT_EQ(*found, opcode) << text;
    }
    for (const char* text : {"@SI(1))", "@SIN", "@TDEGFTOTDEGK"}) {
        EXPECT_FALSE(FindFunction(text).has_value()) << "nothing matches past the text's end";
    }
}

// The angle mode is the one given with each evaluation, not the one of the first.
TEST(AngleMode, IsReadAtEveryEvaluation) {
    EngineSettings settings;
    auto engine = std::make_unique<Engine>();
    const auto value = [&](const char* expression) {
        return std::get<evaluation::Value>(engine->Evaluate(expression, settings));
    };
    // Default settings use radians, so 180 is read as radians. In degrees, cos 180 is -1, and the
    // arc cosine of -1 returns 180 with the unit DEG-ANG.
    EXPECT_NEAR(static_cast<double>(value("@COS(180)").value), -0.5984600690578581, 1e-15);
    settings.angleMode = AngleMode::Degrees;
    EXPECT_EQ(value("@COS(180)").value, -1);
    const evaluation::Value arcCos = value("@ARCCOS(-1)");
    EXPECT_EQ(arcCos.value, 180);
    EXPECT_EQ(arcCos.units.factors[0].Name(), "DEG-ANG");
}

} // namespace
} // namespace tarvik
