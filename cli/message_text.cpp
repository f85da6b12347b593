#include "cli/message_text.h"

namespace tarvik {

void AppendPrintable(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += Hex[byte >> 4U];
            out += Hex[byte & 0xfU];
        } else {
            out += c;
        }
    }
}

std::string PrintableText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    AppendPrintable(escaped, text);
    return escaped;
}

std::string PrintableMessage(std::string_view message) {
    if (message.size() <= MaxMessageLength) {
        return PrintableText(message);
    }
    const std::size_t kept = MaxMessageLength / 2;
    const std::size_t left = message.size() - 2 * kept;
    return PrintableText(message.substr(0, kept)) + " [... " + std::to_string(left) +
           " characters left out ...] " + PrintableText(message.substr(message.size() - kept));
}

std::string_view TrimBlanks(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

} // namespace tarvik
