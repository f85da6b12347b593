/*
 * Splices text in at a clamped caret, keeping at most tailLimit characters of the old tail.
 */
#include "calculator/model/insertion.h"

namespace tarvik {

InsertionResult InsertAtCaret(std::string_view current, std::size_t caret, std::string_view insert,
                              std::size_t tailLimit) {
    const std::size_t before = caret < current.size() ? caret : current.size();
    std::string text(current.substr(0, before));
    text += insert;
    // For example, "abcdef" with caret 2, insert "X" and limit 2 gives "abXcd", with the caret at
    // 3.
    text += current.substr(before, tailLimit);
    return {std::move(text), before + insert.size()};
}

} // namespace tarvik
