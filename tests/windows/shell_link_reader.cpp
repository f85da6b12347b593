#include "shell_link_reader.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <windows.h>

namespace tarvik {

std::optional<ShellLinkFields> ReadShellLink(const std::filesystem::path& link) {
    IShellLinkW* loaded = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&loaded)))) {
        return std::nullopt;
    }
    std::optional<ShellLinkFields> fields;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(loaded->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        if (SUCCEEDED(file->Load(link.c_str(), STGM_READ))) {
            wchar_t text[4096] = {};
            fields.emplace();
            loaded->GetPath(text, 4096, nullptr, SLGP_RAWPATH);
            fields->path = text;
            loaded->GetArguments(text, 4096);
            fields->arguments = text;
            loaded->GetWorkingDirectory(text, 4096);
            fields->workingFolder = text;
            loaded->GetIconLocation(text, 4096, &fields->iconIndex);
            fields->iconFile = text;
            loaded->GetDescription(text, 4096);
            fields->description = text;
        }
        file->Release();
    }
    loaded->Release();
    return fields;
}

} // namespace tarvik
