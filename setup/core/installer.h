#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace tarvik::setup {

// Shows a message to the user and waits until it is dismissed.
using ShowText = std::function<void(const std::string&)>;

bool MakeFolder(const std::filesystem::path& path);

enum class CopyResult {
    Copied,
    // Nothing changed but, perhaps, an earlier file at the target; "ERROR in ..." was shown.
    Failed,
    // The copy is complete and in place, but the source could not be deleted; that was shown.
    SourceKept,
};

// The steps that give a complete copy its time and permissions. Tests replace them to make them
// fail; a failure of either is a failure of the copy.
struct CopyAttributes {
    std::function<std::error_code(const std::filesystem::path&, std::filesystem::file_time_type)>
        setLastWriteTime =
            [](const std::filesystem::path& path, std::filesystem::file_time_type time) {
                std::error_code error;
                std::filesystem::last_write_time(path, time, error);
                return error;
            };
    std::function<std::error_code(const std::filesystem::path&, std::filesystem::perms)>
        setPermissions = [](const std::filesystem::path& path, std::filesystem::perms perms) {
            std::error_code error;
            std::filesystem::permissions(path, perms, error);
            return error;
        };
};

// Copies in 2048-byte blocks through one buffer into a new file beside the target, which gets the
// source's permissions and its last-write time at the two-second resolution of the MS-DOS date
// and time, reaches the disk and only then replaces the target. The source is deleted on request,
// and only then. On failure shows "ERROR in <source>copy to <target>" and leaves the target as it
// was; a target that is the source itself under another name counts as a failure.
CopyResult CopyFileBlockwise(const std::filesystem::path& source,
                             const std::filesystem::path& target, bool deleteSource,
                             const ShowText& show, const CopyAttributes& attributes = {});

// Moves the calculator program file from the main folder into its PGM folder.
CopyResult MoveProgramIntoPgm(const std::filesystem::path& mainFolder, const ShowText& show);

// True when the program file in the main folder can be opened for reading and writing: it has
// not been installed yet. A read-only or running program file counts as absent.
bool ProgramIsInMainFolder(const std::filesystem::path& mainFolder);

// The read-me text of the main folder (empty for an empty file), or nothing when it cannot be read.
std::optional<std::string> ReadReadMe(const std::filesystem::path& mainFolder);

// A time at the MS-DOS resolution: local time, even seconds, years 1980 to 2107.
std::filesystem::file_time_type ToDosResolution(std::filesystem::file_time_type time);

} // namespace tarvik::setup

namespace tarvik::setup {

struct SetupSession {
    std::filesystem::path MainFolder;
    bool ProgramInMainFolder = false;
};

// Start-up of the setup program: the main folder is the one holding the running setup program;
// says "Setting up in <main folder>", makes it the current folder and tests whether the
// calculator program is still there. When the folder cannot be made current the test is skipped
// and the program counts as installed.
SetupSession BeginSetup(const std::filesystem::path& setupProgram, const ShowText& show);

} // namespace tarvik::setup
