/*
 * Checks InsertAtCaret, which puts text into a line at a caret position and returns the new line
 * with the caret just after what was inserted. The table covers the middle, both ends, an empty
 * line and an empty insertion. A second test checks that only a limited number of characters after
 * the caret survive.
 */
#include "calculator/model/insertion.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

struct InsertCase {
    const char* current;
    std::size_t caret;
    const char* insert;
    const char* expected;
    std::size_t expectedCaret;
};

void PrintTo(const InsertCase& c, std::ostream* os) {
    *os << c.current << " at " << c.caret << " + " << c.insert;
}

class Insertion : public ::testing::TestWithParam<InsertCase> {};

TEST_P(Insertion, PutsTheTextAtTheCaret) {
    const InsertCase& c = GetParam();
    // The tail limit of 511 is longer than any row's text, so no row is cut.
    const InsertionResult result = InsertAtCaret(c.current, c.caret, c.insert, 511);
    EXPECT_EQ(result.text, c.expected);
    EXPECT_EQ(result.caret, c.expectedCaret);
}

INSTANTIATE_TEST_SUITE_P(Table, Insertion,
                         ::testing::Values(InsertCase{"1+3", 2, "@SQRT(", "1+@SQRT(3", 8},
                                           InsertCase{"1+3", 0, "*", "*1+3", 1},
                                           InsertCase{"1+3", 3, "*", "1+3*", 4},
                                           InsertCase{"", 0, "{m}", "{m}", 3},
                                           InsertCase{"1+3", 2, "", "1+3", 2}));

TEST(InsertionTail, KeepsOnlyTheTailLimitAfterTheCaret) {
    const std::string before(300, 'b');
    const std::string after(2000, 'a');
    for (const std::size_t limit : {std::size_t{511}, std::size_t{1024}}) {
        // The 300 characters before the caret stay whole, but only limit of the 2000 after it
        // remain. The text is 300 + 1 + limit long, with the caret at 301.
        const InsertionResult result = InsertAtCaret(before + after, before.size(), "X", limit);
        EXPECT_EQ(result.text, before + "X" + std::string(limit, 'a'));
        EXPECT_EQ(result.caret, before.size() + 1);
    }
}

} // namespace
} // namespace tarvik
