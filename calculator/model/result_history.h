#pragma once

#include "engine/extended.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvik {

// One recorded result. Age -1 marks an empty entry; otherwise it equals the entry's index.
struct SAVEC {
    std::int16_t Age = -1;
    std::string InputText;
    Extended Value = 0;
    std::string UnitsText; // these three are cut to 127 characters
    std::string AAText;
    std::string BBText;
};

inline constexpr std::size_t HistorySize = 11;
inline constexpr std::size_t HistoryTextLimit = 127;

using SAVARRAY = std::array<SAVEC, HistorySize>;

enum class HistoryArrow { Up, Down }; // up: one entry older; down: one newer

// The last 11 successful results. Entries 0..n-1 are in use; HistoryPos is -1 while none is,
// otherwise the index of the displayed entry.
class ResultHistory {
  public:
    ResultHistory() { Reset(); }

    void Reset();
    void Push(std::string_view inputText, Extended value, std::string_view unitsText,
              std::string_view aaText, std::string_view bbText);
    // The entry to show when the arrow moved the position, or nullptr when nothing changes.
    const SAVEC* Step(HistoryArrow arrow);

    // The entries by age: index 0 is the newest entry, index k the one made k results before it.
    class Entries {
      public:
        const SAVEC& operator[](std::size_t age) const { return owner_.Entry(age); }

      private:
        friend class ResultHistory;
        explicit Entries(const ResultHistory& owner) : owner_(owner) {}
        const ResultHistory& owner_;
    };

    Entries History() const { return Entries(*this); }
    std::int16_t HistoryPos() const { return historyPos_; }

  private:
    bool InUse(int index) const;
    const SAVEC& Entry(std::size_t age) const { return history_[(newest_ + age) % HistorySize]; }

    // A ring: a push overwrites the oldest slot in place, so nothing is moved.
    SAVARRAY history_;
    std::size_t newest_ = 0;
    std::int16_t historyPos_ = -1;
};

} // namespace tarvik
