/*
 * Turns the 1-based, inclusive ranges callers use into the 0-based offset and length that
 * std::string expects. It also keeps the last eight literals read in a ring, so a repeated read
 * can skip parsing.
 */
#include "engine/expression_text.h"

namespace tarvik {

namespace {

std::size_t Index(int position) {
    // Position 1 maps to index 0.
    return static_cast<std::size_t>(position) - 1;
}

// The characters from first to last, both included; none when last is before first.
std::size_t Length(int first, int last) {
    return last < first ? 0 : static_cast<std::size_t>(last) - static_cast<std::size_t>(first) + 1;
}

} // namespace

char ExpressionText::At(int position) const {
    // Returning NUL outside the text lets callers look one past either end without checking bounds
    // first.
    return position >= 1 && position <= Size() ? text_[Index(position)] : '\0';
}

void ExpressionText::Replace(int first, int last, std::string_view replacement) {
    text_.replace(Index(first), Length(first, last), replacement);
}

void ExpressionText::Erase(int position) {
    text_.erase(Index(position), 1);
}

std::string_view ExpressionText::Slice(int first, int last) const {
    return std::string_view(text_).substr(Index(first), Length(first, last));
}

int ExpressionText::Find(char c, int from) const {
    const auto found = text_.find(c, Index(from));
    // find gives npos both when c is absent and when from is past the end; both become 0, which is
    // never a 1-based position.
    return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

const Operand* ExpressionText::CachedLiteral(std::string_view text) const {
    for (const Literal& literal : literals_) {
        // Slots never written still have empty text, so this check keeps them from matching an
        // empty query.
        if (!literal.text.empty() && literal.text == text) {
            return &literal.operand;
        }
    }
    return nullptr;
}

void ExpressionText::RememberLiteral(std::string_view text, const Operand& operand) {
    // nextLiteral_ counts every literal remembered, and modulo 8 makes it a ring, so the ninth
    // overwrites the first. A text already cached takes a new slot rather than updating the old
    // one.
    Literal& slot = literals_[nextLiteral_++ % literals_.size()];
    slot.text.assign(text);
    slot.operand = operand;
}

} // namespace tarvik
