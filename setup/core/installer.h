#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tarvik::setup {

// Shows a message to the user and waits until it is dismissed.
using ShowText = std::function<void(const std::string&)>;

bool MakeFolder(const std::filesystem::path& path);

// Copies in 2048-byte blocks through one buffer and gives the copy the source's permissions and
// its last-write time at the two-second resolution of the MS-DOS date and time. The source is
// deleted on request, and only once the copy is complete. On failure shows "ERROR in <source>copy
// to <target>". Throws std::filesystem::filesystem_error when the complete copy's source cannot be
// deleted.
bool CopyFileBlockwise(const std::filesystem::path& source, const std::filesystem::path& target,
                       bool deleteSource, const ShowText& show);

// Moves the calculator program file from the main folder into its PGM folder.
bool MoveProgramIntoPgm(const std::filesystem::path& mainFolder, const ShowText& show);

// True when the program file in the main folder can be opened for reading and writing: it has
// not been installed yet. A read-only or running program file counts as absent.
bool ProgramIsInMainFolder(const std::filesystem::path& mainFolder);

// The read-me text of the main folder, or nothing when it cannot be read.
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
