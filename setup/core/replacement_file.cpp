#include "setup/core/replacement_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <random>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarvik::setup {

namespace fs = std::filesystem;

namespace {

std::error_code LastErrno() {
    return {errno, std::generic_category()};
}

#ifdef _WIN32
std::FILE* CreateExclusive(const fs::path& target, fs::path& temporary, std::error_code& error) {
    std::random_device random;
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
    error = LastErrno();
    temporary.clear();
    return nullptr;
}

bool FlushToDisk(std::FILE* file) {
    return _commit(_fileno(file)) == 0;
}

// "~Tarvik25.exe.1234567"
bool IsTemporaryOf(const std::wstring& target, const std::wstring& name) {
    const std::wstring prefix = L"~" + target + L".";
    return name.size() > prefix.size() && name.starts_with(prefix) &&
           name.find_first_not_of(L"0123456789", prefix.size()) == std::wstring::npos;
}

bool RenameOver(const fs::path& from, const fs::path& to, std::error_code& error) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ==
        0) {
        error = {static_cast<int>(GetLastError()), std::system_category()};
        return false;
    }
    return true;
}

// MOVEFILE_WRITE_THROUGH has put the rename on disk.
std::error_code SyncFolder(const fs::path& /*target*/) {
    return {};
}
#else
std::FILE* CreateExclusive(const fs::path& target, fs::path& temporary, std::error_code& error) {
    std::string name = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX"));
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0) {
        error = LastErrno();
        return nullptr;
    }
    temporary = name;
    return ::fdopen(descriptor, "wb");
}

bool FlushToDisk(std::FILE* file) {
    return ::fsync(::fileno(file)) == 0;
}

// ".Tarvik25.a1B2c3", as mkstemp names it
bool IsTemporaryOf(const std::string& target, const std::string& name) {
    const std::string prefix = "." + target + ".";
    return name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool RenameOver(const fs::path& from, const fs::path& to, std::error_code& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = LastErrno();
        return false;
    }
    return true;
}

// The rename itself reaches the disk with the folder. File systems that cannot flush a folder
// say EINVAL or ENOTSUP; for them the rename is as done as it can be.
std::error_code SyncFolder(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::error_code error;
    if (descriptor < 0 || ::fsync(descriptor) != 0) {
        if (errno != EINVAL && errno != ENOTSUP && errno != EOPNOTSUPP) {
            error = LastErrno();
        }
    }
    if (descriptor >= 0) {
        ::close(descriptor);
    }
    return error;
}
#endif

// A setup killed while it wrote leaves its temporary file; the next one clears them away before
// it writes, as package managers do with theirs. Only regular files of our own naming go.
void RemoveStaleTemporaries(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (IsTemporaryOf(target.filename().native(), entry->path().filename().native()) &&
            entry->symlink_status(ignored).type() == fs::file_type::regular) {
            fs::remove(entry->path(), ignored);
        }
    }
}

} // namespace

ReplacementFile::ReplacementFile(fs::path target) : target_(std::move(target)) {
    RemoveStaleTemporaries(target_);
    file_ = CreateExclusive(target_, temporary_, error_);
    if (file_ != nullptr) {
        // Unbuffered: a block that cannot be written fails at its own write.
        std::setvbuf(file_, nullptr, _IONBF, 0);
    }
}

ReplacementFile::~ReplacementFile() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
    if (!committed_ && !temporary_.empty()) {
        std::error_code ignored;
        fs::remove(temporary_, ignored);
    }
}

bool ReplacementFile::Fail() {
    if (!error_) {
        error_ = errno != 0 ? LastErrno() : std::make_error_code(std::errc::io_error);
    }
    return false;
}

bool ReplacementFile::Write(const char* data, std::size_t size) {
    errno = 0;
    if (file_ == nullptr || std::fwrite(data, 1, size, file_) != size) {
        return Fail();
    }
    return true;
}

bool ReplacementFile::Finish() {
    if (file_ == nullptr) {
        return Fail();
    }
    errno = 0;
    const bool flushed = std::fflush(file_) == 0 && FlushToDisk(file_);
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed || !closed) {
        return Fail();
    }
    return true;
}

bool ReplacementFile::Commit() {
    if (file_ != nullptr || temporary_.empty() || !RenameOver(temporary_, target_, error_)) {
        return Fail();
    }
    committed_ = true;
    syncError_ = SyncFolder(target_);
    return true;
}

bool SameFile(const fs::path& first, const fs::path& second) {
#ifdef _WIN32
    const auto identity = [](const fs::path& path, BY_HANDLE_FILE_INFORMATION& info) {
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
    return identity(first, a) && identity(second, b) &&
           a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
#else
    struct stat a {};
    struct stat b {};
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
#endif
}

std::string PathText(const fs::path& path) {
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
#else
    return path.string();
#endif
}

} // namespace tarvik::setup
