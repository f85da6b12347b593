#include "desktop_entry.h"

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
        exec = "/usr/bin/env ";
    }
    exec += QuoteExecArgument(program);
    if (!arguments.empty()) {
        exec += ' ';
        exec += arguments;
    }
    return exec;
}

std::string DesktopEntryText(const DesktopEntryFields& fields) {
    std::string text = "[Desktop Entry]\n"
                       "Version=1.4\n"
                       "Type=Application\n";
    text += "Name=" + EscapeStringValue(fields.name) + "\n";
    text += "Comment=" + EscapeStringValue(fields.comment) + "\n";
    text += "Exec=" + EscapeStringValue(ExecValue(fields.program, fields.arguments)) + "\n";
    if (!fields.workingFolder.empty()) {
        text += "Path=" + EscapeStringValue(fields.workingFolder) + "\n";
    }
    if (!fields.icon.empty()) {
        text += "Icon=" + EscapeStringValue(fields.icon) + "\n";
    }
    text += "Terminal=false\n"
            "Categories=Utility;Calculator;\n";
    return text;
}

} // namespace tarvik::setup
