/*
 * Keeps the history as a ring of 11 entries. Push ages every used entry by one, moves newest_ back
 * one slot and writes there, so once all slots are full the oldest is reused. Step moves
 * historyPos_ between 0 and 10, over used entries only.
 */
#include "calculator/model/result_history.h"

namespace tarvik {

void ResultHistory::Reset() {
    history_.fill(SAVEC{});
    newest_ = 0;
    historyPos_ = -1;
}

void ResultHistory::Push(std::string_view inputText, Extended value, std::string_view unitsText,
                         std::string_view aaText, std::string_view bbText) {
    for (SAVEC& entry : history_) {
        if (entry.Age != -1) {
            ++entry.Age;
        }
    }
    // Adding HistorySize - 1 steps back one slot without going negative: from 0, newest_ becomes
    // 10.
    newest_ = (newest_ + HistorySize - 1) % HistorySize;
    SAVEC& entry = history_[newest_];
    entry.Age = 0;
    entry.InputText.assign(inputText);
    entry.Value = value;
    entry.UnitsText.assign(unitsText.substr(0, HistoryTextLimit));
    entry.AAText.assign(aaText.substr(0, HistoryTextLimit));
    entry.BBText.assign(bbText.substr(0, HistoryTextLimit));
    historyPos_ = 0;
}

const SAVEC* ResultHistory::Step(HistoryArrow arrow) {
    const int next = historyPos_ + (arrow == HistoryArrow::Up ? 1 : -1);
    // Up stops at 10, the oldest of 11, and Down stops at 0; InUse also stops Up at the first
    // empty entry.
    const bool allowed = arrow == HistoryArrow::Up ? historyPos_ < 10 : historyPos_ > 0;
    if (!allowed || !InUse(next)) {
        return nullptr;
    }
    historyPos_ = static_cast<std::int16_t>(next);
    return &Entry(static_cast<std::size_t>(next));
}

bool ResultHistory::InUse(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < HistorySize &&
           Entry(static_cast<std::size_t>(index)).Age != -1;
}

} // namespace tarvik
