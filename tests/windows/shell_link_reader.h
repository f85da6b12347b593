#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tarvik {

// A shell link's fields as the shell reads them back from the file (IPersistFile::Load).
struct ShellLinkFields {
    std::wstring path; // as the shell resolves the link
    std::wstring arguments;
    std::wstring workingFolder;
    std::wstring iconFile;
    int iconIndex = -1;
    std::wstring description;
};

// Needs COM initialised on the thread; nothing when the file is no shell link.
std::optional<ShellLinkFields> ReadShellLink(const std::filesystem::path& link);

} // namespace tarvik
