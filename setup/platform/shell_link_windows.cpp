// The desktop shortcut through the Windows shell and COM, in the wide-character calls so that any
// folder name works.
#include "setup/core/path_text.h"
#include "setup/platform/desktop_shortcut.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <windows.h>

namespace tarvik::setup {

namespace {

// Converts UTF-8 to UTF-16 in two calls: the first measures the result, the second fills a string
// of that length. Empty text gives an empty string.
std::wstring Wide(const std::string& utf8) {
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
    return wide;
}

} // namespace

// COM stays started on this thread until the destructor's matching CoUninitialize;
// CreateShellLink's CoCreateInstance relies on it.
ShellSession::ShellSession() {
    CoInitialize(nullptr);
}

ShellSession::~ShellSession() {
    CoUninitialize();
}

UserFolder DesktopFolderPath() {
    PWSTR path = nullptr;
    UserFolder desktop{std::nullopt, "the system names no desktop folder"};
    // An empty path also counts as no desktop folder.
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Desktop, 0, nullptr, &path)) && path[0] != L'\0') {
        desktop = {std::filesystem::path(path), ""};
    }
    // The shell's buffer is freed on every path, whether the call succeeded or not.
    CoTaskMemFree(path);
    return desktop;
}

UserFolder ApplicationsFolderPath() {
    // An empty whyNone tells CreateDesktopIcon there is no menu folder at all, so no menu entry is
    // attempted.
    return {};
}

StepOutcome CreateShellLink(const std::filesystem::path& linkFile, const std::string& description,
                            const std::filesystem::path& target, const std::string& arguments,
                            const std::filesystem::path& workingFolder,
                            const std::filesystem::path& iconFile, int iconIndex) {
    // One object serves both interfaces: IShellLinkW sets what the shortcut holds and IPersistFile
    // writes it to linkFile. Each interface obtained is released, then the object, whichever step
    // failed.
    IUnknown* object = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr,
                                CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                                reinterpret_cast<void**>(&object)))) {
        return StepOutcome::Failed("the shell link object could not be created");
    }
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    std::string failure;
    if (FAILED(object->QueryInterface(IID_IShellLinkW, reinterpret_cast<void**>(&link)))) {
        failure = "the shell link object has no IShellLinkW interface";
    } else {
        // Paths are already wide on Windows and pass unchanged, while the UTF-8 texts go through
        // Wide.
        link->SetPath(target.c_str());
        link->SetArguments(Wide(arguments).c_str());
        if (!workingFolder.empty()) {
            link->SetWorkingDirectory(workingFolder.c_str());
        }
        if (!iconFile.empty()) {
            link->SetIconLocation(iconFile.c_str(), iconIndex);
        }
        link->SetDescription(Wide(description).c_str());
        if (FAILED(object->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            failure = "the shell link object has no IPersistFile interface";
        } else {
            // TRUE makes linkFile the object's current file once it is saved.
            if (FAILED(file->Save(linkFile.c_str(), TRUE))) {
                failure = "the shortcut could not be saved as " + PathText(linkFile);
            }
            file->Release();
        }
        link->Release();
    }
    object->Release();
    return failure.empty() ? StepOutcome{} : StepOutcome::Failed(failure);
}

} // namespace tarvik::setup
