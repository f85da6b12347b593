/*
 * Turns message text into a form a terminal shows literally, and trims blanks from input lines.
 * PrintableMessage uses AppendPrintable both for a whole message and for the two ends of a
 * shortened one.
 */
#include "cli/message_text.h"

namespace tarvik {

void AppendPrintable(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Only bytes below 0x20 and DEL (0x7f) are escaped; bytes from 0x80 up pass unchanged. A
        // tab becomes \x09, and ESC becomes \x1b.
        if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += Hex[byte >> 4U];
            out += Hex[byte & 0xfU];
        } else {
            out += c;
        }
    }
}

std::string PrintableMessage(std::string_view message) {
    std::string printable;
    if (message.size() <= MaxMessageLength) {
        AppendPrintable(printable, message);
        return printable;
    }
    // With the limit of 4000 and a 5000-byte message, kept is 2000 and left is 1000. The marker
    // counts bytes of the original, not of the escaped text.
    const std::size_t kept = MaxMessageLength / 2;
    const std::size_t left = message.size() - 2 * kept;
    AppendPrintable(printable, message.substr(0, kept));
    printable += " [... " + std::to_string(left) + " characters left out ...] ";
    AppendPrintable(printable, message.substr(message.size() - kept));
    return printable;
}

std::string_view TrimBlanks(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    // An empty line, or one holding only blanks and tabs, gives an empty view. Past this point
    // find_last_not_of cannot return npos.
    if (first == std::string_view::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

} // namespace tarvik
