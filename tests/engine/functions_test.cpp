#include "engine.h"
#include "functions.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvik {
namespace {

TEST(FunctionTable, HoldsTheEighteenKeywordsInLookupOrder) {
    const auto table = FunctionTable();
    ASSERT_EQ(table.size(), 18U);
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

TEST(FunctionTable, TakesTheFirstKeywordTheTextContinuesWith) {
    EngineSettings settings;
    Engine engine(settings, nullptr);
    const std::vector<std::pair<const char*, OpCode>> cases{
        {"(@SINH(1))", OpCode::Sinh},     {"(@SIN(1))", OpCode::Sin},
        {"(@COSH(1))", OpCode::Cosh},     {"(@LOG10X(1))", OpCode::Log10},
        {"(@ARCCOS(1))", OpCode::ArcCos}, {"(@TDEGFTOTDEGK(1))", OpCode::FahrenheitToKelvin}};
    for (const auto& [text, opcode] : cases) {
        engine.WorkingText = text;
        const auto found = FindFunction(engine, 2);
        ASSERT_TRUE(found.has_value()) << text;
        EXPECT_EQ(*found, opcode) << text;
    }
    engine.WorkingText = "(@SI(1))";
    EXPECT_FALSE(FindFunction(engine, 2).has_value());
}

// The angle mode is read when each trigonometric operation runs, not when the engine is made.
TEST(AngleMode, IsReadAtEveryEvaluation) {
    EngineSettings settings;
    auto engine = std::make_unique<Engine>(settings, nullptr);
    Extended value = 0;
    UnitVector units;
    engine->Evaluate("@COS(180)", value, units);
    EXPECT_NEAR(static_cast<double>(value), -0.5984600690578581, 1e-15);
    settings.angleMode = AngleMode::Degrees;
    engine->Evaluate("@COS(180)", value, units);
    EXPECT_EQ(value, -1);
    engine->Evaluate("@ARCCOS(-1)", value, units);
    EXPECT_EQ(value, 180);
    EXPECT_EQ(units.factors[0].Name(), "DEG-ANG");
}

} // namespace
} // namespace tarvik
