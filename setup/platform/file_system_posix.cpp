/*
 * POSIX versions of the file calls, with paths passed to the system as their raw bytes. A file is
 * replaced by writing a temporary beside it, flushing it, renaming it over the target and then
 * flushing the folder. Errors come from errno, which is read right after the failing call.
 */
#include "setup/platform/file_system.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvik::setup::files {

namespace fs = std::filesystem;

namespace {

std::error_code LastErrno() {
    return {errno, std::generic_category()};
}

} // namespace

std::FILE* Open(const fs::path& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

std::FILE* CreateTemporaryBeside(const fs::path& target, fs::path& temporary,
                                 std::error_code& error) {
    // mkstemp swaps the six X's for random characters and creates the file exclusively; the
    // temporary is a hidden file in the target's own folder, which keeps the later rename on one
    // file system.
    std::string name = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX"));
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0) {
        error = LastErrno();
        return nullptr;
    }
    temporary = name;
    return ::fdopen(descriptor, "wb");
}

// ".Tarvik25.a1B2c3", as mkstemp names it
bool IsTemporaryNameOf(const fs::path& target, const fs::path& name) {
    const std::string prefix = "." + target.filename().string() + ".";
    const std::string text = name.filename().string();
    // The suffix must be exactly six alphanumeric characters, the count that mkstemp fills in.
    return text.size() == prefix.size() + 6 && text.starts_with(prefix) &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(prefix.size()), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool FlushToDisk(std::FILE* file) {
    return ::fsync(::fileno(file)) == 0;
}

bool RenameOver(const fs::path& from, const fs::path& to, std::error_code& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = LastErrno();
        return false;
    }
    return true;
}

// File systems that cannot flush a folder say EINVAL or ENOTSUP; for them the rename is as done
// as it can be.
std::error_code SyncFolderOf(const fs::path& target) {
    // A bare file name has no parent, so the current folder is flushed instead.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::error_code error;
    // errno here belongs to whichever call failed, open or fsync.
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

bool SameFile(const fs::path& first, const fs::path& second) {
    struct stat a {};
    struct stat b {};
    // stat follows symbolic links, so a link and its target compare equal; if either name cannot
    // be examined, the answer is false.
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace tarvik::setup::files
