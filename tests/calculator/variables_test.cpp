#include "calculator/model/variables.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

struct SubstitutionCase {
    const char* source;
    const char* aa;
    const char* bb;
    const char* expected;
};

void PrintTo(const SubstitutionCase& c, std::ostream* os) {
    *os << c.source;
}

class Substitution : public ::testing::TestWithParam<SubstitutionCase> {};

TEST_P(Substitution, ReplacesAAThenBB) {
    const SubstitutionCase& c = GetParam();
    EXPECT_EQ(SubstituteVariables(c.source, c.aa, c.bb, 1000), c.expected)
        << c.source << " with AA=" << c.aa << " BB=" << c.bb;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Substitution,
    ::testing::Values(
        SubstitutionCase{"2*AA", "3", "", "2*3"}, SubstitutionCase{"AAA", "5", "", "5A"},
        SubstitutionCase{"AA+BB", "1", "2", "1+2"}, SubstitutionCase{"AA+1", "", "", "AA+1"},
        SubstitutionCase{"\"AA\"AA", "7", "", "\"7\"7"},
        // AA first: a BB inside AA's text is replaced, an AA inside BB's is not.
        SubstitutionCase{"AA", "BB*2", "4", "4*2"}, SubstitutionCase{"BB", "4", "AA*2", "AA*2"},
        // Inserted as typed: lower-case letters are not found again.
        SubstitutionCase{"AA", "aa+1", "", "aa+1"},
        // Searching again from the start joins an inserted A to the rest.
        SubstitutionCase{"AAA", "A", "", "A"}, SubstitutionCase{"AAAA", "XA", "", "XXXA"},
        // A value naming its own variable is inserted once per occurrence.
        SubstitutionCase{"AA*AA", "AA+1", "", "AA+1*AA+1"},
        SubstitutionCase{"BB", "1", "(BB)", "(BB)"}));

TEST(SubstitutionLimit, RefusesTextsThatGrowBeyondIt) {
    const std::string manyNames(1000, 'A');              // 500 times AA
    const std::string longValue = std::string(100, 'B'); // 50 times BB each
    EXPECT_EQ(SubstituteVariables(manyNames, "1", "", 600)->size(), 500U);
    EXPECT_FALSE(SubstituteVariables(manyNames, longValue, std::string(1000, '2'), 100000));
    EXPECT_EQ(SubstituteVariables("AA", longValue, "2", 100000), std::string(50, '2'));
}

} // namespace
} // namespace tarvik
