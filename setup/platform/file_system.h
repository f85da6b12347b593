#pragma once

#include <cstdio>
#include <filesystem>
#include <system_error>

// The few system calls the installer needs beyond the standard library, one implementation a
// system: file_system_posix.cpp and file_system_windows.cpp.
namespace tarvik::setup::files {

// Opens a file by its path, whatever the bytes or characters of its name.
std::FILE* Open(const std::filesystem::path& path, const char* mode);

// A new file beside target under a temporary name of our own, made exclusively and opened for
// writing; nullptr (and error set) when it cannot be made.
std::FILE* CreateTemporaryBeside(const std::filesystem::path& target,
                                 std::filesystem::path& temporary, std::error_code& error);
// Whether name is a temporary name that CreateTemporaryBeside gives target.
bool IsTemporaryNameOf(const std::filesystem::path& target, const std::filesystem::path& name);

// The file's bytes on the disk.
bool FlushToDisk(std::FILE* file);
// Replaces `to` by `from` in one step.
bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to,
                std::error_code& error);
// The folder of target on the disk, with a rename just made in it. A file system that cannot
// flush a folder counts as done.
std::error_code SyncFolderOf(const std::filesystem::path& target);

// True when both names lead to one file (a hard link, a symbolic link, or a linked folder).
bool SameFile(const std::filesystem::path& first, const std::filesystem::path& second);

} // namespace tarvik::setup::files
