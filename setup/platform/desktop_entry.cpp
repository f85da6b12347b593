/*
 * Builds the text of a freedesktop desktop entry from launcher fields: each value is escaped for a
 * string key, the Exec value is assembled from quoted arguments and then escaped as a whole, and
 * IsUtf8 lets the caller refuse text that a desktop entry cannot hold. The functions keep no state
 * and may be called in any order.
 */
#include "setup/platform/desktop_entry.h"

namespace tarvik::setup {

std::string EscapeStringValue(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Example: the path /opt/a%b$ becomes "/opt/a%%b\$", surrounding quotes included.
std::string QuoteExecArgument(std::string_view argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
        if (c == '%') {
            quoted += '%';
        }
    }
    return quoted + "\"";
}

std::string ExecValue(std::string_view program, std::string_view arguments) {
    std::string exec;
    if (program.find('%') != std::string_view::npos) {
        // The quoted script runs the program given as $0, passing every later word on as its
        // arguments; the program's own quoted path follows as that $0.
        exec = "/bin/sh -c " + QuoteExecArgument("exec \"$0\" \"$@\"") + ' ';
    }
    exec += QuoteExecArgument(program);
    if (!arguments.empty()) {
        exec += ' ';
        exec += arguments;
    }
    return exec;
}

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t code = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07U;
        } else if (lead >= 0xE0) {
            length = lead <= 0xEF ? 3 : 0;
            code = lead & 0x0FU;
        } else if (lead >= 0xC2) {
            length = 2;
            code = lead & 0x1FU;
        } else if (lead >= 0x80) {
            return false;
        }
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0U) != 0x80U) {
                return false;
            }
            // Example: C3 A9 starts with code 0x03, then (0x03 << 6) | 0x29 gives 0xE9.
            code = (code << 6U) | (next & 0x3FU);
        }
        // No overlong form, no surrogate, nothing past U+10FFFF.
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (length == 4 && (code < 0x10000 || code > 0x10FFFF))) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string DesktopEntryText(const DesktopEntryFields& fields) {
    std::string text = "[Desktop Entry]\n"
                       "Version=1.4\n"
                       "Type=Application\n";
    text += "Name=" + EscapeStringValue(fields.name) + "\n";
    text += "Comment=" + EscapeStringValue(fields.comment) + "\n";
    // The Exec value is quoted first and escaped as a string afterwards, so each backslash the
    // quoting added is doubled in the file and comes back when the key is read.
    text += "Exec=" + EscapeStringValue(ExecValue(fields.program, fields.arguments)) + "\n";
    if (!fields.workingFolder.empty()) {
        text += "Path=" + EscapeStringValue(fields.workingFolder) + "\n";
    }
    if (!fields.icon.empty()) {
        text += "Icon=" + EscapeStringValue(fields.icon) + "\n";
    }
    // Docks group the program's windows with the entry by their WM_CLASS: the program's name.
    const std::string program = fields.program.substr(fields.program.find_last_of('/') + 1);
    // program holds everything after the last '/'; with no '/', npos + 1 wraps to 0 and the whole
    // path is kept. For example, /opt/x/calc gives calc.
    text += "StartupWMClass=" + EscapeStringValue(program) + "\n";
    text += "Terminal=false\n"
            "Categories=Utility;Calculator;\n";
    return text;
}

} // namespace tarvik::setup
