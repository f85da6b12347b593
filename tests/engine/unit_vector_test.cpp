/*
 * Tests the unit-vector helpers through tables of name and exponent pairs. ToUnits turns each
 * Factors list into a UnitVector, the function under test runs, and ToFactors turns a merged
 * result back for comparison. MergeUnits combines two vectors, flipping the second one's exponents
 * when negate is set, and may refuse by returning an empty optional. SameUnits and HasNoUnits are
 * checked on small hand-built vectors.
 */
#include "engine/unit_vector.h"
#include "unit_test_support.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

using testing::Factors;
using testing::ToFactors;
using testing::ToUnits;

struct MergeCase {
    Factors a;
    Factors b;
    bool negate;
    Factors expected;
};

// Lets gtest show a failing row as the operation it tests, for example "M^1 / SEC^2 ".
void PrintTo(const MergeCase& c, std::ostream* os) {
    for (const auto& [name, exponent] : c.a) {
        *os << name << '^' << exponent << ' ';
    }
    *os << (c.negate ? "/ " : "* ");
    for (const auto& [name, exponent] : c.b) {
        *os << name << '^' << exponent << ' ';
    }
}

class MergeUnitsCases : public ::testing::TestWithParam<MergeCase> {};

// Besides combining, the rows fix the tolerance: a leftover exponent of 1e-7 drops out as zero,
// while one of 2e-6 stays. Names match only exactly and case-sensitively, so M and MM, or m and M,
// stay apart.
TEST_P(MergeUnitsCases, CombinesEqualNamesInOrderOfFirstOccurrence) {
    const MergeCase& c = GetParam();
    const auto merged = MergeUnits(ToUnits(c.a), ToUnits(c.b), c.negate);
    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(ToFactors(*merged), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MergeUnitsCases,
    ::testing::Values(
        MergeCase{{}, {}, false, {}}, MergeCase{{{"M", 1}}, {{"M", 1}}, true, {}},
        MergeCase{{{"M", 1 + 1e-7}}, {{"M", 1}}, true, {}},
        MergeCase{{{"M", 1 + 2e-6}}, {{"M", 1}}, true, {{"M", 1 + 2e-6 - 1}}},
        MergeCase{{{"M", 1}}, {{"SEC", 2}}, true, {{"M", 1}, {"SEC", -2}}},
        MergeCase{{{"KG", 1}, {"M", 1}}, {{"M", -1}, {"SEC", -1}}, false, {{"KG", 1}, {"SEC", -1}}},
        MergeCase{{{"M", 1}, {"M", 1}}, {}, false, {{"M", 2}}},
        MergeCase{{}, {{"M", 1}, {"S", 1}, {"M", 1}}, true, {{"M", -2}, {"S", -1}}},
        MergeCase{{{"M", 1}}, {{"MM", 1}}, false, {{"M", 1}, {"MM", 1}}},
        MergeCase{{{"m", 1}}, {{"M", 1}}, false, {{"m", 1}, {"M", 1}}}));

// Fifteen names in each input make thirty entries before combining, which must still merge to
// fifteen entries with exponent 2 each. Renaming the last one to P leaves sixteen distinct names,
// and then MergeUnits must return no value.
TEST(MergeUnits, HoldsThirtyEntriesWhileCombiningButRefusesSixteenNames) {
    const Factors first{{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1},
                        {"F", 1}, {"G", 1}, {"H", 1}, {"I", 1}, {"J", 1},
                        {"K", 1}, {"L", 1}, {"M", 1}, {"N", 1}, {"O", 1}};
    Factors second = first;
    const auto merged = MergeUnits(ToUnits(first), ToUnits(second), false);
    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(merged->count, 15);
    EXPECT_EQ(merged->factors[14].exponent, 2);

    second.back().first = "P";
    EXPECT_FALSE(MergeUnits(ToUnits(first), ToUnits(second), false).has_value());
}

// With the flag false, any two vectors compare equal. With it true, they must match entry by
// entry, so a different order, an unmerged duplicate or an exponent off by 1e-15 each counts as
// different.
TEST(SameUnits, ComparesPositionallyOnlyWhileUnitsAreInUse) {
    const UnitVector m = ToUnits({{"M", 1}});
    const UnitVector sec = ToUnits({{"SEC", 1}});
    EXPECT_TRUE(SameUnits(m, sec, false));
    EXPECT_FALSE(SameUnits(m, sec, true));
    EXPECT_TRUE(SameUnits(m, m, true));
    EXPECT_FALSE(SameUnits(ToUnits({{"M", 1}, {"SEC", 1}}), ToUnits({{"SEC", 1}, {"M", 1}}), true));
    EXPECT_FALSE(SameUnits(ToUnits({{"M", 1}, {"M", 1}}), ToUnits({{"M", 2}}), true));
    EXPECT_FALSE(SameUnits(m, ToUnits({{"M", 1 + 1e-15}}), true));
    EXPECT_FALSE(SameUnits(m, UnitVector{}, true));
}

TEST(HasNoUnits, IsTrueOnlyForCountZero) {
    EXPECT_TRUE(HasNoUnits(UnitVector{}));
    // An entry with exponent zero still counts, so a vector holding M^0 has units.
    EXPECT_FALSE(HasNoUnits(ToUnits({{"M", 0}})));
}

} // namespace
} // namespace tarvik
