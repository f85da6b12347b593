#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

// Replaces every "AA" by the AA field's text as typed, then every "BB" by the BB field's text.
// An empty field leaves its name in the text. Empty when the text would grow beyond the limit
// (names inside the fields' texts can multiply it).
std::optional<std::string> SubstituteVariables(std::string_view source, std::string_view aaText,
                                               std::string_view bbText, std::size_t limit);

} // namespace tarvik
