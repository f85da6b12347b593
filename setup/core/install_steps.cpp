#include "setup/core/install_steps.h"

#include "setup/core/install_layout.h"
#include "setup/core/path_text.h"
#include "setup/core/replacement_file.h"
#include "setup/platform/file_system.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

namespace tarvik::setup {

namespace {

constexpr std::size_t BlockSize = 2048;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Open(const std::filesystem::path& path, const char* mode) {
    return File(files::Open(path, mode));
}

// Closes and reports whether everything written reached the file.
bool Close(File& file) {
    return std::fclose(file.release()) == 0;
}

} // namespace

bool MakeFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::create_directory(path, error);
}

std::filesystem::file_time_type ToDosResolution(std::filesystem::file_time_type time) {
    using namespace std::chrono;
    const auto system = file_clock::to_sys(time);
    // Setup has one thread: the C library's own copy of the local time is safe to take.
    const std::time_t whole = system_clock::to_time_t(floor<seconds>(system));
    const std::tm* found = std::localtime(&whole);
    std::tm local = found != nullptr ? *found : std::tm{};
    // Outside the years 1980 to 2107 the nearest time the form can hold.
    const auto setTime = [&local](int year, int month, int day, int hour, int minute, int second) {
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        local.tm_isdst = -1;
    };
    if (local.tm_year < 80) {
        setTime(1980, 1, 1, 0, 0, 0);
    } else if (local.tm_year > 207) {
        setTime(2107, 12, 31, 23, 59, 58);
    }
    local.tm_sec -= local.tm_sec % 2;
    return file_clock::from_sys(system_clock::from_time_t(std::mktime(&local)));
}

StepOutcome CopyFileBlockwise(const std::filesystem::path& source,
                              const std::filesystem::path& target, bool deleteSource,
                              const CopyAttributes& attributes) {
    const auto fail = [&] {
        return StepOutcome::Failed("ERROR in " + PathText(source) + "copy to " + PathText(target));
    };

    File in = Open(source, "r+b");
    if (!in) {
        return fail();
    }
    std::error_code error;
    const auto lastWrite = std::filesystem::last_write_time(source, error);
    const auto size = std::filesystem::file_size(source, error);
    const auto permissions = std::filesystem::status(source, error).permissions();
    // Writing over the source itself would destroy the only copy.
    if (error || files::SameFile(source, target)) {
        return fail();
    }
    ReplacementFile out(target);
    if (!out.IsOpen()) {
        return fail();
    }

    std::array<char, BlockSize> buffer{};
    auto remaining = static_cast<std::intmax_t>(size);
    bool lastBlock = false;
    do {
        lastBlock = remaining - static_cast<std::intmax_t>(BlockSize) < 0;
        const std::size_t block = lastBlock ? static_cast<std::size_t>(remaining) : BlockSize;
        if (std::fread(buffer.data(), 1, block, in.get()) != block ||
            !out.Write(buffer.data(), block)) {
            return fail();
        }
        remaining -= static_cast<std::intmax_t>(BlockSize);
    } while (!lastBlock);

    // The copy must stay a program: it keeps the source's permission bits (its executable bits),
    // as cp and install do, but never set-uid, set-gid or sticky: a copy made by root from a file
    // somebody else unpacked must not run as root.
    if (!Close(in) || !out.Finish() ||
        attributes.setLastWriteTime(out.TemporaryPath(), ToDosResolution(lastWrite)) ||
        attributes.setPermissions(out.TemporaryPath(), permissions & std::filesystem::perms::all) ||
        !out.Commit()) {
        return fail();
    }
    if (out.SyncError()) {
        // The complete copy is in place, but may not survive a power cut: the source stays.
        return {StepResult::PartlyDone,
                "The program was copied to " + PathText(target) +
                    ", but the folder could not be written to disk: " + out.SyncError().message() +
                    "; " + PathText(source) + " was kept."};
    }

    if (deleteSource) {
        std::filesystem::remove(source, error);
        if (error) {
            return {StepResult::PartlyDone, "The program was copied to " + PathText(target) +
                                                ", but " + PathText(source) +
                                                " could not be deleted: " + error.message() + "."};
        }
    }
    return {};
}

StepOutcome MoveProgramIntoPgm(const std::filesystem::path& mainFolder) {
    const auto folder = ProgramFolderPath(mainFolder);
    const bool made = MakeFolder(folder);
    StepOutcome moved =
        CopyFileBlockwise(ProgramInMainFolderPath(mainFolder), folder / ProgramFileName, true);
    if (made && moved.result == StepResult::Failed) {
        std::error_code ignored;
        std::filesystem::remove(folder, ignored); // only while it is empty
    }
    return moved;
}

TextOutcome ReadReadMe(const std::filesystem::path& mainFolder) {
    const auto path = mainFolder / ReadMeFileName;
    std::error_code error;
    // Opening a pipe or a device could wait for ever.
    if (!std::filesystem::is_regular_file(path, error)) {
        return {StepOutcome::Failed("Cannot open file \"" + PathText(path) + "\"."), {}};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {StepOutcome::Failed("Cannot open file \"" + PathText(path) + "\"."), {}};
    }
    return {{}, std::string{std::istreambuf_iterator<char>(file), {}}};
}

bool ProgramIsInMainFolder(const std::filesystem::path& mainFolder) {
    errno = 0;
    if (Open(ProgramInMainFolderPath(mainFolder), "r+b")) {
        return true;
    }
    // Any other failure (too long a path, a read-only disk, no access, a running program) is
    // for the move to report, not a sign of an earlier installation.
    return errno != ENOENT && errno != ENOTDIR;
}

} // namespace tarvik::setup
