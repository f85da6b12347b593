#pragma once

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tarvik::setup {

// A new version of a file, written beside it under a temporary name and renamed over it only once
// it is complete and on disk: whatever fails before that, the old version stays as it was and no
// fragment is left. A symbolic link at the target is replaced, never written through. Temporary
// files that an earlier, killed writer left beside the target are removed first.
class ReplacementFile {
  public:
    explicit ReplacementFile(std::filesystem::path target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Whether the temporary file could be created; when not, Error() says why.
    bool IsOpen() const { return file_ != nullptr; }
    bool Write(const char* data, std::size_t size);
    // Flushes the bytes to the disk and closes the temporary file.
    bool Finish();
    // Renames the finished file over the target and flushes the folder. True once the rename is
    // done; a folder that could not then be flushed says so in SyncError().
    bool Commit();
    std::error_code SyncError() const { return syncError_; }

    const std::filesystem::path& TemporaryPath() const { return temporary_; }
    std::error_code Error() const { return error_; }

  private:
    bool Fail();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::FILE* file_ = nullptr;
    bool committed_ = false;
    std::error_code error_;
    std::error_code syncError_;
};

} // namespace tarvik::setup
