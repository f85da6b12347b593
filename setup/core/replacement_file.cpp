#include "setup/core/replacement_file.h"

#include "setup/platform/file_system.h"

#include <cerrno>

namespace tarvik::setup {

namespace fs = std::filesystem;

namespace {

std::error_code LastErrno() {
    return {errno, std::generic_category()};
}

// A setup killed while it wrote leaves its temporary file; the next one clears them away before
// it writes, as package managers do with theirs. Only regular files of our own naming go.
void RemoveStaleTemporaries(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (files::IsTemporaryNameOf(target, entry->path()) &&
            entry->symlink_status(ignored).type() == fs::file_type::regular) {
            fs::remove(entry->path(), ignored);
        }
    }
}

} // namespace

ReplacementFile::ReplacementFile(fs::path target) : target_(std::move(target)) {
    RemoveStaleTemporaries(target_);
    file_ = files::CreateTemporaryBeside(target_, temporary_, error_);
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
    const bool flushed = std::fflush(file_) == 0 && files::FlushToDisk(file_);
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed || !closed) {
        return Fail();
    }
    return true;
}

bool ReplacementFile::Commit() {
    if (file_ != nullptr || temporary_.empty() || !files::RenameOver(temporary_, target_, error_)) {
        return Fail();
    }
    committed_ = true;
    syncError_ = files::SyncFolderOf(target_);
    return true;
}

} // namespace tarvik::setup
