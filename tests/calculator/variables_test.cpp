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
        SubstitutionCase{.source = "2*AA", .aa = "3", .bb = "", .expected = "2*3"},
        SubstitutionCase{.source = "AA+BB", .aa = "1", .bb = "2", .expected = "1+2"},
        SubstitutionCase{.source = "AA+1", .aa = "", .bb = "", .expected = "AA+1"},
        // Beside operators, groups, units, functions, "%", "=" and the ends of the text.
        SubstitutionCase{.source = "(AA)^-BB", .aa = "5", .bb = "2", .expected = "(5)^-2"},
        SubstitutionCase{
            .source = "@SQRT(AA)+AA{M}", .aa = "4", .bb = "", .expected = "@SQRT(4)+4{M}"},
        SubstitutionCase{.source = "AA%", .aa = "5", .bb = "", .expected = "5%"},
        SubstitutionCase{.source = "AA = ", .aa = "5", .bb = "", .expected = "5 = "},
        // Joined to a letter, digit or ".", once blanks, "=" and labels are gone: not the name.
        SubstitutionCase{.source = "AAA", .aa = "5", .bb = "", .expected = "AAA"},
        SubstitutionCase{.source = "2AA", .aa = "5", .bb = "", .expected = "2AA"},
        SubstitutionCase{.source = "AA2", .aa = "5", .bb = "", .expected = "AA2"},
        SubstitutionCase{.source = "2 AA", .aa = "5", .bb = "", .expected = "2 AA"},
        SubstitutionCase{.source = "AA=.5", .aa = "5", .bb = "", .expected = "AA=.5"},
        SubstitutionCase{.source = "2\"x\"AA", .aa = "5", .bb = "", .expected = "2\"x\"AA"},
        // Unit names and labels keep their letters.
        SubstitutionCase{.source = "1{BBL}", .aa = "", .bb = "2", .expected = "1{BBL}"},
        SubstitutionCase{.source = "1{M*AA}", .aa = "5", .bb = "", .expected = "1{M*AA}"},
        SubstitutionCase{.source = "\"AA\"AA", .aa = "7", .bb = "", .expected = "\"AA\"7"},
        // AA first: a BB inside AA's text is replaced, an AA inside BB's is not.
        SubstitutionCase{.source = "AA", .aa = "BB*2", .bb = "4", .expected = "4*2"},
        SubstitutionCase{.source = "BB", .aa = "4", .bb = "AA*2", .expected = "AA*2"},
        // Inserted as typed: lower-case letters are not found again.
        SubstitutionCase{.source = "AA", .aa = "aa+1", .bb = "", .expected = "aa+1"},
        // A value naming its own variable is inserted once per occurrence.
        SubstitutionCase{.source = "AA*AA", .aa = "AA+1", .bb = "", .expected = "AA+1*AA+1"},
        SubstitutionCase{.source = "BB", .aa = "1", .bb = "(BB)", .expected = "(BB)"}));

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
