#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

// Replaces each "AA" that stands as a name of its own (not in units or labels, not joined to a
// letter, digit or ".") by the AA field's text as typed, then each such "BB" by the BB field's
// text. An empty field leaves its name in the text. Empty when the text would grow beyond the limit
// (names inside the fields' texts can multiply it).
std::optional<std::string> SubstituteVariables(std::string_view source, std::string_view aaText,
                                               std::string_view bbText, std::size_t limit);

} // namespace tarvik
