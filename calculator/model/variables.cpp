#include "variables.h"

namespace tarvik {

namespace {

void Substitute(std::string& text, std::string_view name, std::string_view value) {
    if (value.empty()) {
        return;
    }
    // A value that holds the name itself would be found again forever; then every occurrence
    // is replaced once, left to right, and inserted text is not searched.
    const bool selfReferring = value.find(name) != std::string_view::npos;
    std::size_t from = 0;
    for (auto at = text.find(name, from); at != std::string::npos; at = text.find(name, from)) {
        text.replace(at, name.size(), value);
        from = selfReferring ? at + value.size() : 0;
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
