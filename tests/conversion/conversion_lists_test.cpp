/*
 * Tests the six conversion lists' entries and flags. It also checks that each entry that inserts
 * something evaluates in the calculator model with units on, in both its designed and inverted
 * forms, and tests the rules InverseEntry, InsertsNothing and the window height functions follow.
 */
#include "calculator/model/calculator_model.h"
#include "conversion/model/conversion_lists.h"
#include "conversion/model/conversion_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tarvik {
namespace {

// Expected shape of one list. headings counts the entries that start with '-' and is signed to
// match what count_if returns.
struct ListShape {
    std::string_view name;
    std::size_t entries;
    long headings;
    int tailLimit;
};

TEST(ConversionLists, HaveTheirEntriesHeadingsAndTailLimits) {
    const std::vector<ListShape> expected{
        {.name = "ListBox1", .entries = 56, .headings = 6, .tailLimit = 1024},
        {.name = "ListBox2", .entries = 53, .headings = 9, .tailLimit = 1024},
        {.name = "ListBox3", .entries = 5, .headings = 0, .tailLimit = 1024},
        {.name = "ListBox4", .entries = 54, .headings = 5, .tailLimit = 1024},
        {.name = "ListBox5", .entries = 41, .headings = 9, .tailLimit = 511},
        {.name = "ListBox6", .entries = 6, .headings = 0, .tailLimit = 1024}};
    // Lists are compared in order, so the index also selects the flags: only ListBox4 and ListBox5
    // (i 3 and 4) are invertible, and all but ListBox3 fit the screen.
    const auto lists = ConversionLists();
    ASSERT_EQ(lists.size(), expected.size());
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const ConversionList& list = lists[i];
        EXPECT_EQ(list.objectName, expected[i].name);
        EXPECT_EQ(list.entries.size(), expected[i].entries) << list.objectName;
        EXPECT_EQ(std::count_if(list.entries.begin(), list.entries.end(),
                                [](std::string_view e) { return !e.empty() && e[0] == '-'; }),
                  expected[i].headings)
            << list.objectName;
        EXPECT_EQ(list.tailLimit, expected[i].tailLimit) << list.objectName;
        EXPECT_EQ(list.invertible, i == 3 || i == 4) << list.objectName;
        EXPECT_EQ(list.fitsScreen, i != 2) << list.objectName;
        for (std::string_view entry : list.entries) {
            EXPECT_LT(entry.size(), 50U) << entry;
        }
    }
}

TEST(ConversionLists, KeepEveryCharacterOfTheirEntries) {
    const auto lists = ConversionLists();
    const auto at = [&](std::size_t list, std::size_t row) { return lists[list].entries[row]; };
    EXPECT_EQ(at(0, 0), "---LENGTH");
    EXPECT_EQ(at(0, 27), "--TIME");
    EXPECT_EQ(at(0, 44), "{\"joule\" newton*m}");
    EXPECT_EQ(at(0, 55), "{ft*lbf}");
    EXPECT_EQ(at(1, 30), "{\"volt\"kg*m^2/(sec^3*amp)}");
    EXPECT_EQ(at(1, 52), "{btu/(lbm*TdegF)}");
    EXPECT_EQ(at(2, 0), "@TdegFtoTdegC( ");
    EXPECT_EQ(at(2, 4), "@TdegKtoTdegC(");
    EXPECT_EQ(at(3, 15), "* 4046.856{m^2/acre}");
    EXPECT_EQ(at(3, 38), "*365.242{day/yr}");
    // Entry 53 of ListBox4 is empty; InsertsNothing treats it like a heading.
    EXPECT_EQ(at(3, 53), "");
    // The closing brace belongs to this heading as listed and must not be trimmed.
    EXPECT_EQ(at(4, 28), "---ELECTRICAL}");
    EXPECT_EQ(at(4, 40), "*4186.7{(joule*TdegF*lbm)/(btu*TdegK*kg)}");
    EXPECT_EQ(at(5, 1), "\"Na\"6.02214076E+23{gmol^(-1.0)}");
    EXPECT_EQ(at(5, 5), "\"c\"299792458{m/sec}");
}

// Each entry used as the window offers it: a unit label or ratio after a number, a function
// with an argument, a constant as it stands.
std::string AsExpression(std::string_view list, std::string_view entry) {
    // ListBox3 entries open a function call, so an argument and the closing parenthesis follow:
    // "@TdegKtoTdegC(" becomes "@TdegKtoTdegC(212)".
    if (list == "ListBox3") {
        return std::string(entry) + "212)";
    }
    if (list == "ListBox6") {
        return std::string(entry);
    }
    // Unit labels and ratios follow a number: "*100{cm/m}" becomes "2*100{cm/m}".
    return "2" + std::string(entry);
}

TEST(ConversionLists, EveryEntryEvaluatesWithUnitsInEitherDirection) {
    CalculatorModel model;
    model.UseUnitsToggled(true);
    for (const ConversionList& list : ConversionLists()) {
        for (std::string_view designed : list.entries) {
            if (InsertsNothing(designed)) {
                continue;
            }
            // InverseEntry only turns a leading '*' or '/', so entries of the other lists come
            // back unchanged for both values.
            for (const bool inverse : {false, true}) {
                const std::string expression =
                    AsExpression(list.objectName, InverseEntry(designed, inverse));
                model.InputEdited(expression);
                const Display shown = model.Calculate();
                EXPECT_EQ(shown.calculated, Calculated::Value) << expression;
                // 1.7E308 is the model's text for an undefined result, as the eval tests show for
                // 1/0, so a Value showing it still counts as a failure.
                EXPECT_NE(shown.result, "1.7E308") << expression;
                EXPECT_EQ(shown.message.value_or(""), "") << expression;
            }
        }
    }
}

// With true, a leading '*' becomes '/'; with false, a leading '/' becomes '*'. Any other entry, or
// one already in the requested direction, comes back unchanged, and a space after the operator is
// kept.
TEST(ConversionRules, InverseTurnsOnlyTheLeadingOperator) {
    EXPECT_EQ(InverseEntry("*100{cm/m}", true), "/100{cm/m}");
    EXPECT_EQ(InverseEntry("/100{cm/m}", false), "*100{cm/m}");
    EXPECT_EQ(InverseEntry("* 4046.856{m^2/acre}", true), "/ 4046.856{m^2/acre}");
    EXPECT_EQ(InverseEntry("*100{cm/m}", false), "*100{cm/m}");
    EXPECT_EQ(InverseEntry("/2", true), "/2");
    EXPECT_EQ(InverseEntry("---AREA", true), "---AREA");
    EXPECT_EQ(InverseEntry("", true), "");
    EXPECT_TRUE(InsertsNothing("---ELECTRICAL}"));
    EXPECT_TRUE(InsertsNothing(""));
    EXPECT_FALSE(InsertsNothing("{m}"));
}

// Worked numbers for a window top of 255: a 1080 screen gives a client height of 1080-255-73 =
// 752, a list 32 from the top gets 1080-255-32-75 = 718, and one at 304 gets 446. A 600 screen
// gives 272 and 238, and 0 where the result would be negative. On a 300 screen the client height
// is 0.
TEST(ConversionRules, FitTheWindowToTheScreen) {
    EXPECT_EQ(ConversionClientHeight(1080, 255), 752);
    EXPECT_EQ(ConversionListHeight(1080, 255, 32), 718);
    EXPECT_EQ(ConversionListHeight(1080, 255, 304), 446);
    EXPECT_EQ(ConversionClientHeight(600, 255), 272);
    EXPECT_EQ(ConversionListHeight(600, 255, 32), 238);
    EXPECT_EQ(ConversionListHeight(600, 255, 304), 0);
    EXPECT_EQ(ConversionClientHeight(300, 255), 0);
}

} // namespace
} // namespace tarvik
