/*
 * Loads a shell link through the shell's own COM object and copies its fields out, so a test sees
 * what the shell sees. The link object is created, its IPersistFile interface loads the file, and
 * then each getter fills one buffer that is copied into the result. The result stays empty if
 * creation, the query or the load fails, and each interface obtained is released before returning.
 */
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
            // Each field is copied out before the next getter overwrites this buffer.
            wchar_t text[4096] = {};
            fields.emplace();
            // The target as the shell resolves it: the item list, which holds every character
            // (Wine keeps the link's other copy of the path in the ANSI code page only).
            PIDLIST_ABSOLUTE items = nullptr;
            if (SUCCEEDED(loaded->GetIDList(&items)) && items != nullptr &&
                SHGetPathFromIDListW(items, text)) {
                fields->path = text;
            } else {
                // Taken when the link has no item list or it names no file-system path.
                loaded->GetPath(text, 4096, nullptr, SLGP_RAWPATH);
                fields->path = text;
            }
            // CoTaskMemFree accepts null, so this runs on either branch.
            CoTaskMemFree(items);
            loaded->GetArguments(text, 4096);
            fields->arguments = text;
            loaded->GetWorkingDirectory(text, 4096);
            fields->workingFolder = text;
            // The index is written straight into the result, replacing its default of -1.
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
