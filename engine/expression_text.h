#pragma once

#include "engine/operation.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tarvik {

// The working text: the expression as the engine rewrites it while it reduces, each recorded
// operation's text replaced by a %-reference. Positions are 1-based. It also remembers the
// literals read lately, as every precedence pass reads them again.
class ExpressionText {
  public:
    const std::string& Text() const { return text_; }
    void Assign(std::string text) { text_ = std::move(text); }
    int Size() const { return static_cast<int>(text_.size()); }

    // The character at a position; NUL outside the text.
    char At(int position) const;
    // The characters from first to last (both included) give way to replacement.
    void Replace(int first, int last, std::string_view replacement);
    void Erase(int position);
    // The characters from first to last, both included.
    std::string_view Slice(int first, int last) const;
    // The position of the next c from a position on; 0 when there is none.
    int Find(char c, int from) const;

    // A literal read before from the same text, if it is still remembered.
    const Operand* CachedLiteral(std::string_view text) const;
    void RememberLiteral(std::string_view text, const Operand& operand);

  private:
    std::string text_;
    struct Literal {
        std::string text;
        Operand operand;
    };
    std::array<Literal, 8> literals_{};
    std::size_t nextLiteral_ = 0;
};

} // namespace tarvik
