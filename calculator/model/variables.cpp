#include "variables.h"

namespace tarvik {

namespace {

// Searching again from the start (as the command is defined) only ever finds a new occurrence
// at the end of the inserted text, unless the text holds the name itself and the search would
// never end; resuming at the inserted text's last character gives the same result and ends.
void Substitute(std::string& text, std::string_view name, std::string_view value) {
    if (value.empty()) {
        return;
    }
    for (auto at = text.find(name); at != std::string::npos;
         at = text.find(name, at + value.size() - 1)) {
        text.replace(at, name.size(), value);
    }
}

} // namespace

std::string SubstituteVariables(std::string_view source, std::string_view aaText,
                                std::string_view bbText) {
    std::string text(source);
    Substitute(text, "AA", aaText);
    Substitute(text, "BB", bbText);
    return text;
}

} // namespace tarvik
