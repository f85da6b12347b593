#pragma once

#include <string>
#include <string_view>

namespace tarvik {

// Replaces every "AA" by the AA field's text, then every "BB" by the BB field's text, searching
// again from the start after each replacement. An empty field leaves its name in the text.
std::string SubstituteVariables(std::string_view source, std::string_view aaText,
                                std::string_view bbText);

} // namespace tarvik
