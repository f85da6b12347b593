// Runs under Wine: saves a shortcut through the Windows platform layer, loads it back through
// IPersistFile::Load and compares every field through IShellLinkA's getters.
#include "desktop_shortcut.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Running tallies for all checks; failed alone decides the exit status.
int passed = 0;
int failed = 0;

// Each check prints one line with what it tested and the value actually read, so a failure shows
// what came back.
void Check(bool ok, const std::string& what, const std::string& got) {
    (ok ? passed : failed) += 1;
    std::printf("%s: %s (%s)\n", ok ? "PASS" : "FAIL", what.c_str(), got.c_str());
}

} // namespace

int main() {
    using namespace tarvik::setup;
    // Shell setup comes first, before any COM call below; UninitializeShell at the end matches it.
    InitializeShell();

    const auto desktop = DesktopFolderPath();
    Check(desktop.has_value() && !desktop->empty(), "the shell names a desktop folder",
          desktop ? desktop->string() : "none");

    // The buffer starts zeroed and holds one more character than GetTempPathA is allowed to write.
    char temp[MAX_PATH + 1] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::filesystem::path main = std::filesystem::path(temp) / "Tarvik Main Folder";
    std::filesystem::create_directories(main / "PGM");
    std::ofstream(main / "PGM" / "Tarvik25.exe") << "MZ";
    const std::filesystem::path link = main / "Tarvik25.lnk";
    // The target is spelled with .EXE while the file on disk is .exe, which is why the path check
    // below ignores case.
    const std::string target = (main / "PGM" / "Tarvik25.EXE").string();
    const std::string icon = (main / "Tarvik25.ICO").string();

    const std::string failure =
        CreateShellLink(link, "Tarvik", main / "PGM" / "Tarvik25.EXE", "", main, icon, 0);
    Check(failure.empty() && std::filesystem::exists(link), "the shortcut is saved", failure);

    IShellLinkA* loaded = nullptr;
    IPersistFile* file = nullptr;
    // A separate shell link object, not the one that saved the shortcut, loads it back, so only
    // what reached the file is compared.
    CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                     reinterpret_cast<void**>(&loaded));
    loaded->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    const std::wstring wideLink = link.wstring();
    Check(SUCCEEDED(file->Load(wideLink.c_str(), STGM_READ)), "the shortcut loads back",
          link.string());

    // One buffer serves every getter; each call overwrites what the one before it left.
    char text[MAX_PATH + 1] = {};
    // SLGP_RAWPATH asks for the path as stored, without expanding environment strings.
    loaded->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
    Check(_stricmp(text, target.c_str()) == 0, "target path", text);
    loaded->GetArguments(text, MAX_PATH);
    Check(std::string(text).empty(), "no arguments", text);
    loaded->GetWorkingDirectory(text, MAX_PATH);
    Check(main.string() == text, "working folder", text);
    // Starting at -1 makes an index of 0 prove that the getter wrote it.
    int index = -1;
    loaded->GetIconLocation(text, MAX_PATH, &index);
    Check(icon == text && index == 0, "icon file and index",
          std::string(text) + "," + std::to_string(index));
    loaded->GetDescription(text, MAX_PATH);
    Check(std::string(text) == "Tarvik", "description", text);

    file->Release();
    loaded->Release();
    UninitializeShell();
    std::printf("%d passed, %d failed\n", passed, failed);
    // A non-zero exit after any failed check lets whatever runs this under Wine see the failure.
    return failed == 0 ? 0 : 1;
}
