#include "result_history.h"

namespace tarvik {

namespace {

std::string Cut(std::string_view text) {
    return std::string(text.substr(0, HistoryTextLimit));
}

} // namespace

void ResultHistory::Reset() {
    history_.fill(SAVEC{});
    historyPos_ = -1;
}

void ResultHistory::Push(std::string_view inputText, Extended value, std::string_view unitsText,
                         std::string_view aaText, std::string_view bbText) {
    for (std::size_t i = HistorySize - 1; i > 0; --i) {
        history_[i] = std::move(history_[i - 1]);
        if (history_[i].Age != -1) {
            ++history_[i].Age;
        }
    }
    history_[0] = {0, std::string(inputText), value, Cut(unitsText), Cut(aaText), Cut(bbText)};
    historyPos_ = 0;
}

const SAVEC* ResultHistory::Step(HistoryArrow arrow) {
    const int next = historyPos_ + (arrow == HistoryArrow::Up ? 1 : -1);
    const bool allowed = arrow == HistoryArrow::Up ? historyPos_ < 10 : historyPos_ > 0;
    if (!allowed || !InUse(next)) {
        return nullptr;
    }
    historyPos_ = static_cast<std::int16_t>(next);
    return &history_[static_cast<std::size_t>(next)];
}

bool ResultHistory::InUse(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < HistorySize &&
           history_[static_cast<std::size_t>(index)].Age != -1;
}

} // namespace tarvik
