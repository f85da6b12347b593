/*
 * Windows versions of the file calls, all made through the wide-character functions so that any
 * file name passes as it is. Temporaries are created exclusively under random names, renames
 * replace the target with write-through, and file identity comes from the volume and the file
 * index.
 */
#include "setup/platform/file_system.h"

#include <cerrno>
#include <random>
#include <string>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace tarvik::setup::files {

namespace fs = std::filesystem;

std::FILE* Open(const fs::path& path, const char* mode) {
    // Each mode character is widened one to one, which works for the ASCII letters of an fopen
    // mode.
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
}

std::FILE* CreateTemporaryBeside(const fs::path& target, fs::path& temporary,
                                 std::error_code& error) {
    std::random_device random;
    // _O_EXCL makes a name already taken fail with EEXIST, so another random name is tried, up to
    // 100 times; any other error ends the attempts at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target.parent_path() /
                    (L"~" + target.filename().wstring() + L"." + std::to_wstring(random()));
        const int descriptor = _wopen(temporary.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY,
                                      _S_IREAD | _S_IWRITE);
        if (descriptor >= 0) {
            return _wfdopen(descriptor, L"wb");
        }
        if (errno != EEXIST) {
            break;
        }
    }
    error = {errno, std::generic_category()};
    // On failure, temporary is emptied instead of naming a file that was never made.
    temporary.clear();
    return nullptr;
}

// "~Tarvik25.exe.1234567"
bool IsTemporaryNameOf(const fs::path& target, const fs::path& name) {
    const std::wstring prefix = L"~" + target.filename().wstring() + L".";
    const std::wstring text = name.filename().wstring();
    // The suffix must be a nonempty run of decimal digits, as std::to_wstring writes the random
    // number.
    return text.size() > prefix.size() && text.starts_with(prefix) &&
           text.find_first_not_of(L"0123456789", prefix.size()) == std::wstring::npos;
}

bool FlushToDisk(std::FILE* file) {
    return _commit(_fileno(file)) == 0;
}

bool RenameOver(const fs::path& from, const fs::path& to, std::error_code& error) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ==
        0) {
        error = {static_cast<int>(GetLastError()), std::system_category()};
        return false;
    }
    return true;
}

// MOVEFILE_WRITE_THROUGH has put the rename on the disk.
std::error_code SyncFolderOf(const fs::path& /*target*/) {
    return {};
}

bool SameFile(const fs::path& first, const fs::path& second) {
    const auto identity = [](const fs::path& path, BY_HANDLE_FILE_INFORMATION& info) {
        // Access 0 asks only for the file's information, and FILE_FLAG_BACKUP_SEMANTICS lets a
        // folder be opened too.
        const HANDLE handle =
            CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            return false;
        }
        const bool known = GetFileInformationByHandle(handle, &info) != 0;
        CloseHandle(handle);
        return known;
    };
    BY_HANDLE_FILE_INFORMATION a{};
    BY_HANDLE_FILE_INFORMATION b{};
    // Two names lead to one file when the volume serial number and both halves of the file index
    // match.
    return identity(first, a) && identity(second, b) &&
           a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

} // namespace tarvik::setup::files
