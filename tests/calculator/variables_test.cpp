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
        SubstitutionCase{"2*AA", "3", "", "2*3"}, SubstitutionCase{"AA+BB", "1", "2", "1+2"},
        SubstitutionCase{"AA+1", "", "", "AA+1"},
        // Beside operators, groups, units, functions, "%", "=" and the ends of the text.
        SubstitutionCase{"(AA)^-BB", "5", "2", "(5)^-2"},
        SubstitutionCase{"@SQRT(AA)+AA{M}", "4", "", "@SQRT(4)+4{M}"},
        SubstitutionCase{"AA%", "5", "", "5%"}, SubstitutionCase{"AA = ", "5", "", "5 = "},
        // Joined to a letter, digit or ".", once blanks, "=" and labels are gone: not the name.
        SubstitutionCase{"AAA", "5", "", "AAA"}, SubstitutionCase{"2AA", "5", "", "2AA"},
        SubstitutionCase{"AA2", "5", "", "AA2"}, SubstitutionCase{"2 AA", "5", "", "2 AA"},
        SubstitutionCase{"AA=.5", "5", "", "AA=.5"},
        SubstitutionCase{"2\"x\"AA", "5", "", "2\"x\"AA"},
        // Unit names and labels keep their letters.
        SubstitutionCase{"1{BBL}", "", "2", "1{BBL}"},
        SubstitutionCase{"1{M*AA}", "5", "", "1{M*AA}"},
        SubstitutionCase{"\"AA\"AA", "7", "", "\"AA\"7"},
        // AA first: a BB inside AA's text is replaced, an AA inside BB's is not.
        SubstitutionCase{"AA", "BB*2", "4", "4*2"}, SubstitutionCase{"BB", "4", "AA*2", "AA*2"},
        // Inserted as typed: lower-case letters are not found again.
        SubstitutionCase{"AA", "aa+1", "", "aa+1"},
        // A value naming its own variable is inserted once per occurrence.
        SubstitutionCase{"AA*AA", "AA+1", "", "AA+1*AA+1"},
        SubstitutionCase{"BB", "1", "(BB)", "(BB)"}));

TEST(SubstitutionLimit, RefusesTextsThatGrowBeyondIt) {
    std::string manyNames;
    std::string longValue;
    for (int i = 0; i < 500; ++i) {
        manyNames += "AA+";
        longValue += "BB*";
    }
    EXPECT_EQ(SubstituteVariables(manyNames, "1", "", 1000)->size(), 1000U);
    EXPECT_FALSE(SubstituteVariables(manyNames, "12", "", 1000));
    EXPECT_FALSE(SubstituteVariables(manyNames, longValue, std::string(1000, '2'), 100000));
    EXPECT_EQ(SubstituteVariables("AA", longValue, "2", 100000)->size(), 1000U);
}

} // namespace
} // namespace tarvik
