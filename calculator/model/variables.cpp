#include "calculator/model/variables.h"

namespace tarvik {

namespace {

// Searching again from the start after each replacement (as the command is defined) only ever
// finds a new occurrence at the end of the inserted text, unless the text holds the name itself
// and the search would never end; resuming at the inserted text's last character gives the same
// result and ends. Done in one pass: the last character of an insertion may start the next name.
// False when the result would be longer than the limit.
bool Substitute(std::string& text, std::string_view name, std::string_view value,
                std::size_t limit) {
    if (value.empty() || text.find(name) == std::string::npos) {
        return true;
    }
    std::string out;
    bool lastInserted = false;
    for (std::size_t i = 0; i < text.size();) {
        if (lastInserted && out.back() == name[0] && text[i] == name[1]) {
            out.pop_back();
            out += value;
            i += 1;
        } else if (text.compare(i, name.size(), name) == 0) {
            out += value;
            i += name.size();
        } else {
            out += text[i];
            lastInserted = false;
            i += 1;
            continue;
        }
        lastInserted = true;
        if (out.size() > limit) {
            return false;
        }
    }
    text = std::move(out);
    return true;
}

} // namespace

std::optional<std::string> SubstituteVariables(std::string_view source, std::string_view aaText,
                                               std::string_view bbText, std::size_t limit) {
    std::string text(source);
    if (!Substitute(text, "AA", aaText, limit) || !Substitute(text, "BB", bbText, limit)) {
        return std::nullopt;
    }
    return text;
}

} // namespace tarvik
