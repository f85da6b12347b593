// The desktop shortcut through the Windows shell and COM.
#include "desktop_shortcut.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <windows.h>

#include <vector>

namespace tarvik::setup {

void InitializeShell() {
    CoInitialize(nullptr);
}

void UninitializeShell() {
    CoUninitialize();
}

std::optional<std::filesystem::path> DesktopFolderPath() {
    LPITEMIDLIST items = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOPDIRECTORY, &items))) {
        return std::nullopt;
    }
    char path[MAX_PATH + 1] = {};
    const BOOL found = SHGetPathFromIDListA(items, path);
    CoTaskMemFree(items);
    if (!found || path[0] == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(path);
}

std::string CreateShellLink(const std::filesystem::path& linkFile, const std::string& description,
                            const std::filesystem::path& target, const std::string& arguments,
                            const std::filesystem::path& workingFolder,
                            const std::filesystem::path& iconFile, int iconIndex) {
    IUnknown* object = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr,
                                CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                                reinterpret_cast<void**>(&object)))) {
        return "the shell link object could not be created";
    }
    IShellLinkA* link = nullptr;
    IPersistFile* file = nullptr;
    std::string failure;
    if (FAILED(object->QueryInterface(IID_IShellLinkA, reinterpret_cast<void**>(&link)))) {
        failure = "the shell link object has no IShellLinkA interface";
    } else {
        link->SetPath(target.string().c_str());
        link->SetArguments(arguments.c_str());
        if (!workingFolder.empty()) {
            link->SetWorkingDirectory(workingFolder.string().c_str());
        }
        if (!iconFile.empty()) {
            link->SetIconLocation(iconFile.string().c_str(), iconIndex);
        }
        link->SetDescription(description.c_str());
        if (FAILED(object->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            failure = "the shell link object has no IPersistFile interface";
        } else {
            const std::string name = linkFile.string();
            const int length = MultiByteToWideChar(CP_ACP, 0, name.c_str(), -1, nullptr, 0);
            std::vector<wchar_t> wide(static_cast<std::size_t>(length > 0 ? length : 1));
            MultiByteToWideChar(CP_ACP, 0, name.c_str(), -1, wide.data(), length);
            if (FAILED(file->Save(wide.data(), TRUE))) {
                failure = "the shortcut could not be saved as " + name;
            }
            file->Release();
        }
        link->Release();
    }
    object->Release();
    return failure;
}

} // namespace tarvik::setup
