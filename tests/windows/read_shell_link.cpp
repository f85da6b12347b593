// Prints the fields of a shell link as the shell loads them, one "name=value" line each in UTF-8,
// for the end-to-end run of the Windows distribution. usage: read_shell_link LINK
#include "shell_link_reader.h"

#include <objbase.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

void Print(const char* name, const std::wstring& value) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, value.data(), static_cast<int>(value.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, value.data(), static_cast<int>(value.size()), text.data(),
                        length, nullptr, nullptr);
    std::printf("%s=%s\n", name, text.c_str());
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: read_shell_link LINK\n", stderr);
        return 2;
    }
    CoInitialize(nullptr);
    const auto fields = tarvik::ReadShellLink(argv[1]);
    if (fields) {
        Print("path", fields->path);
        Print("arguments", fields->arguments);
        Print("working folder", fields->workingFolder);
        Print("icon", fields->iconFile + L"," + std::to_wstring(fields->iconIndex));
        Print("description", fields->description);
    }
    CoUninitialize();
    return fields ? 0 : 1;
}
