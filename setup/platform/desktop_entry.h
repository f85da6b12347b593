#pragma once

#include <string>
#include <string_view>

namespace tarvik::setup {

// A value of a desktop entry key: backslash, newline, tab and carriage return escaped.
std::string EscapeStringValue(std::string_view text);

// One argument of an Exec key, quoted so that any path is passed exactly: inside double quotes
// '"', '`', '$' and '\' get a backslash, and '%' is doubled so it is no field code.
std::string QuoteExecArgument(std::string_view argument);

// The Exec value that starts program with the given arguments text (already quoted).
// GLib-based launchers refuse a program path holding "%%", so such a path becomes an argument of
// /bin/sh, which starts it as it is (env would take a path holding "=" for an assignment).
std::string ExecValue(std::string_view program, std::string_view arguments);

struct DesktopEntryFields {
    std::string name;
    std::string comment;
    std::string program;
    std::string arguments;
    std::string workingFolder;
    std::string icon;
};

// Whether text is well-formed UTF-8, the only encoding a desktop entry may hold.
bool IsUtf8(std::string_view text);

// The text of a launcher file carrying what a Windows shell link carries.
std::string DesktopEntryText(const DesktopEntryFields& fields);

} // namespace tarvik::setup
