#pragma once

#include <string>
#include <string_view>

namespace tarvik {

// Longest message written whole; a longer one keeps its head and tail.
inline constexpr std::size_t MaxMessageLength = 4000;

// A message made safe for a terminal: control bytes written as \xHH (a message echoes the
// working text, which may hold anything), and a message longer than MaxMessageLength shortened
// in the middle with a marker that says how much was left out.
std::string PrintableMessage(std::string_view message);

// A line of input is blank, or a comment (first non-blank "#"): blanks and tabs separate words.
bool IsBlankOrComment(std::string_view line);

// The line without leading and trailing blanks and tabs, for commands typed at the prompt.
std::string_view TrimBlanks(std::string_view line);

} // namespace tarvik
