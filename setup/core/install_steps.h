#pragma once

#include "setup/core/step_outcome.h"

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace tarvik::setup {

bool MakeFolder(const std::filesystem::path& path);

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
// source's permission bits (0777: never set-uid, set-gid or sticky) and its last-write time at the
// two-second resolution of the MS-DOS date and time, reaches the disk and only then replaces the
// target. The source is deleted on request, and only then. A failure says "ERROR in <source>copy to
// <target>" and leaves the target as it was; a target that is the source itself under another name
// counts as a failure. A source that cannot be deleted, or a copy in place whose folder could not
// be written to disk, leaves the step partly done and the source in place, and says why.
StepOutcome CopyFileBlockwise(const std::filesystem::path& source,
                              const std::filesystem::path& target, bool deleteSource,
                              const CopyAttributes& attributes = {});

// Moves the calculator program file from the main folder into its PGM folder; a PGM folder made
// for a move that failed is removed again.
StepOutcome MoveProgramIntoPgm(const std::filesystem::path& mainFolder);

// False only when there is no program file in the main folder: it has been moved already. A
// program file that is there but cannot be opened (read-only, running, on a read-only disk, behind
// too long a path) counts as present, so that the move tries it and says why it fails.
bool ProgramIsInMainFolder(const std::filesystem::path& mainFolder);

// The read-me text of the main folder (empty for an empty file), or why it cannot be read; only a
// regular file is read.
TextOutcome ReadReadMe(const std::filesystem::path& mainFolder);

// A time at the MS-DOS resolution: local time, even seconds, years 1980 to 2107.
std::filesystem::file_time_type ToDosResolution(std::filesystem::file_time_type time);

} // namespace tarvik::setup
