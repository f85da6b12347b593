/*
 * Checks ResultHistory, which keeps up to HistorySize SAVEC entries with the newest at index 0 and
 * a position that the arrow keys move. The fixture follows every push and step with
 * ExpectInvariants, so each test also proves the entries stay packed and aged in order. Step
 * returns the entry it moved to, or null when it cannot move; the fixture reports null as
 * "nothing".
 */
#include "calculator/model/result_history.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvik {
namespace {

// Entries 0..n-1 in use with Age equal to the index; the position is -1 exactly while n is 0.
void ExpectInvariants(const ResultHistory& h) {
    // Counts the used prefix, stopping at the first Age of -1 or at HistorySize; every entry after
    // it must be unused as well.
    std::size_t used = 0;
    while (used < HistorySize && h.History()[used].Age != -1) {
        EXPECT_EQ(h.History()[used].Age, static_cast<int>(used));
        ++used;
    }
    for (std::size_t i = used; i < HistorySize; ++i) {
        EXPECT_EQ(h.History()[i].Age, -1) << "a used entry after an empty one at " << i;
    }
    // An empty history has position -1; otherwise the position must lie inside the used prefix.
    if (used == 0) {
        EXPECT_EQ(h.HistoryPos(), -1);
    } else {
        EXPECT_GE(h.HistoryPos(), 0);
        EXPECT_LT(h.HistoryPos(), static_cast<int>(used));
    }
}

class History : public ::testing::Test {
  protected:
    ResultHistory history;

    void PushResults(int from, int to) {
        for (int r = from; r <= to; ++r) {
            history.Push("R" + std::to_string(r), r, "", "", "");
            ExpectInvariants(history);
        }
    }
    std::string Step(HistoryArrow arrow) {
        const SAVEC* entry = history.Step(arrow);
        ExpectInvariants(history);
        return entry == nullptr ? "nothing" : entry->InputText;
    }
};

TEST_F(History, StartsEmptyAndTheArrowsDoNothing) {
    ExpectInvariants(history);
    EXPECT_EQ(Step(HistoryArrow::Up), "nothing");
    EXPECT_EQ(Step(HistoryArrow::Down), "nothing");
    EXPECT_EQ(history.HistoryPos(), -1);
}

// With one entry, position 0 is both ends, so neither arrow moves.
TEST_F(History, AfterOneResultTheUpArrowDoesNothing) {
    PushResults(1, 1);
    EXPECT_EQ(history.HistoryPos(), 0);
    EXPECT_EQ(Step(HistoryArrow::Up), "nothing");
    EXPECT_EQ(Step(HistoryArrow::Down), "nothing");
}

// Up goes to older entries and raises the position. At R1, position 2, a further Up returns null
// and the position stays.
TEST_F(History, StepsThroughThreeResultsAndStopsAtBothEnds) {
    PushResults(1, 3);
    EXPECT_EQ(Step(HistoryArrow::Up), "R2");
    EXPECT_EQ(history.HistoryPos(), 1);
    EXPECT_EQ(Step(HistoryArrow::Up), "R1");
    EXPECT_EQ(Step(HistoryArrow::Up), "nothing");
    EXPECT_EQ(history.HistoryPos(), 2);
    EXPECT_EQ(Step(HistoryArrow::Down), "R2");
    EXPECT_EQ(Step(HistoryArrow::Down), "R3");
    EXPECT_EQ(Step(HistoryArrow::Down), "nothing");
    EXPECT_EQ(history.HistoryPos(), 0);
}

// Twelve pushes keep R12 down to R2. Ten Up steps reach R2 at position 10, and R1 has been pushed
// out.
TEST_F(History, KeepsTheLastElevenResults) {
    PushResults(1, 12);
    for (int step = 1; step <= 10; ++step) {
        EXPECT_EQ(Step(HistoryArrow::Up), "R" + std::to_string(12 - step));
    }
    EXPECT_EQ(history.HistoryPos(), 10);
    EXPECT_EQ(Step(HistoryArrow::Up), "nothing");
}

// A push made while position 2 is shown resets it to 0 and ages every entry by one, so R1 moves to
// index 3 with Age 3.
TEST_F(History, APushWhileAnOlderEntryIsShownReturnsToTheNewest) {
    PushResults(1, 3);
    Step(HistoryArrow::Up);
    Step(HistoryArrow::Up);
    PushResults(4, 4);
    EXPECT_EQ(history.HistoryPos(), 0);
    EXPECT_EQ(history.History()[0].InputText, "R4");
    EXPECT_EQ(history.History()[3].InputText, "R1");
    EXPECT_EQ(history.History()[3].Age, 3);
}

// Only the units, AA and BB texts are cut to 127 characters. The input keeps all 200, and a text
// already 127 long is stored whole.
TEST_F(History, CutsUnitsAndVariableTextsTo127Characters) {
    const std::string longText(200, 'x');
    history.Push(longText, 1, longText, longText, std::string(127, 'b'));
    const SAVEC& entry = history.History()[0];
    EXPECT_EQ(entry.InputText, longText);
    EXPECT_EQ(entry.UnitsText, std::string(127, 'x'));
    EXPECT_EQ(entry.AAText, std::string(127, 'x'));
    EXPECT_EQ(entry.BBText, std::string(127, 'b'));
}

// Reset also blanks each entry's texts and value, not only its Age.
TEST_F(History, ResetEmptiesEveryEntry) {
    PushResults(1, 5);
    history.Reset();
    ExpectInvariants(history);
    EXPECT_EQ(history.History()[0].InputText, "");
    EXPECT_EQ(history.History()[0].Value, 0);
}

} // namespace
} // namespace tarvik
