#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvik {

// What the calculator window's own insertions keep of the text after the caret.
inline constexpr std::size_t CalculatorTailLimit = 511;

struct InsertionResult {
    std::string text;
    std::size_t caret; // right after the inserted text
};

// The text before the caret, then the insertion, then at most tailLimit characters of what
// followed the caret. A selection is not replaced: the caret is its start.
InsertionResult InsertAtCaret(std::string_view current, std::size_t caret, std::string_view insert,
                              std::size_t tailLimit);

} // namespace tarvik
