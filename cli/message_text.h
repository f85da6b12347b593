#pragma once

#include <string>
#include <string_view>

namespace tarvik {

// Longest message written whole; a longer one keeps its head and tail.
inline constexpr std::size_t MaxMessageLength = 4000;

// Adds text to the end of out made safe for a terminal: control bytes written as \xHH, so that
// no unit name or expression can move the cursor or retitle the window.
void AppendPrintable(std::string& out, std::string_view text);

// A message made safe for a terminal: control bytes written as \xHH (a message echoes the
// working text, which may hold anything), and a message longer than MaxMessageLength shortened
// in the middle with a marker that says how much was left out.
std::string PrintableMessage(std::string_view message);

// The line without leading and trailing blanks and tabs, which separate the words of a line of
// input (blank lines, "#" comments, commands typed at the prompt); never inside an expression.
std::string_view TrimBlanks(std::string_view line);

} // namespace tarvik
