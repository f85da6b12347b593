#include "calculator/model/variables.h"

#include "engine/name_boundary.h"

namespace tarvik {

namespace {

// The first character after `from` that the engine reads: blanks, "=" and labels in double
// quotes are gone before it reads. NUL at the end.
char NextKept(std::string_view text, std::size_t from) {
    bool inLabel = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inLabel = !inLabel;
        } else if (!inLabel && c != ' ' && c != '=') {
            return c;
        }
    }
    return '\0';
}

// Replaces the name where it stands as a name of its own in the text as the engine will read
// it: outside units and labels, with no letter, digit or "." joined to it on either side. The
// inserted text is not searched again, so a value naming its own variable ends. False when the
// result would be longer than the limit.
bool Substitute(std::string& text, std::string_view name, std::string_view value,
                std::size_t limit) {
    if (value.empty() || text.find(name) == std::string::npos) {
        return true;
    }
    std::string out;
    bool inLabel = false;
    bool inUnits = false;
    char before = '\0'; // the last character the engine reads
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            inLabel = !inLabel;
        } else if (!inLabel && c != ' ' && c != '=') {
            if (!inUnits && text.compare(i, name.size(), name) == 0 && !JoinsName(before) &&
                !JoinsName(NextKept(text, i + name.size()))) {
                out += value;
                if (out.size() > limit) {
                    return false;
                }
                before = name.back();
                i += name.size();
                continue;
            }
            if (c == '{' || c == '}') {
                inUnits = c == '{';
            }
            before = c;
        }
        out += c;
        ++i;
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
