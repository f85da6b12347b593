// The installer core on real files in a temporary folder.
#include "setup/core/install_layout.h"
#include "setup/core/install_steps.h"
#include "setup/core/installation.h"
#include "setup/core/path_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#ifdef _WIN32
#include <process.h>
// Lets the shared code call getpid on Windows too.
#define getpid _getpid
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarvik::setup {
namespace {

namespace fs = std::filesystem;

// Icon step for Installation in tests that make no icon; it always fails.
StepOutcome NoIcon(const std::filesystem::path& /*mainFolder*/) {
    return StepOutcome::Failed("no icon in this test");
}

class Installer : public ::testing::Test {
  protected:
    fs::path main;

    // A folder of its own for every run: Wine hands out the same few process numbers again, and
    // what a run could not remove must not meet the next one.
    void SetUp() override {
        // Computed once per process, from the process number and a random number; each test then
        // adds its own name.
        static const std::string run =
            std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}());
        main = fs::temp_directory_path() /
               ("tarvik-setup-" + run + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(main);
    }
    // Read-only files (a read-only program) cannot be deleted on Windows until they are writable.
    void TearDown() override {
        std::error_code ignored;
        // main itself first gets all owner rights, so its entries can be listed and removed.
        fs::permissions(main, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (auto entry = fs::recursive_directory_iterator(main, ignored);
             entry != fs::recursive_directory_iterator(); entry.increment(ignored)) {
            // Each entry gets the owner's write bit, with errors ignored, before the whole tree is
            // removed.
            fs::permissions(entry->path(), fs::perms::owner_write, fs::perm_options::add, ignored);
        }
        fs::remove_all(main, ignored);
    }

    std::string WriteProgram(std::size_t size) {
        std::string bytes(size, '\0');
        // Seeding with the size gives each size its own bytes, the same on every run.
        std::mt19937 random(static_cast<unsigned>(size));
        for (char& c : bytes) {
            c = static_cast<char>(random());
        }
        // Always writes the program into the main folder, overwriting any earlier one.
        std::ofstream(ProgramInMainFolderPath(main), std::ios::binary) << bytes;
        return bytes;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // Where the move must put the program.
    fs::path Installed() const { return ProgramFolderPath(main) / ProgramFileName; }
};

TEST_F(Installer, MovesTheProgramIntoPgmForEveryBlockBoundary) {
    // Sizes around 2048 and its double, plus zero, one and one large file. Each pass writes a new
    // source into the same main, so from the second pass on the move also replaces the file the
    // pass before installed.
    for (const std::size_t size : {0U, 1U, 2047U, 2048U, 2049U, 4096U, 300000U}) {
        const std::string bytes = WriteProgram(size);
        ASSERT_TRUE(ProgramIsInMainFolder(main));
        const StepOutcome moved = MoveProgramIntoPgm(main);
        EXPECT_EQ(moved.result, StepResult::Done) << size;
        EXPECT_EQ(moved.message, "") << size;
        EXPECT_FALSE(fs::exists(ProgramInMainFolderPath(main))) << size;
        EXPECT_EQ(Read(Installed()), bytes) << size << " bytes copied exactly";
        EXPECT_FALSE(ProgramIsInMainFolder(main));
    }
}

TEST_F(Installer, KeepsTheLastWriteTimeAtTwoSecondResolution) {
    WriteProgram(5000);
    // Thirty hours back, so the copy cannot match by picking up the current time.
    const auto written = fs::file_time_type::clock::now() - std::chrono::hours(30);
    fs::last_write_time(ProgramInMainFolderPath(main), written);
    ASSERT_EQ(MoveProgramIntoPgm(main).result, StepResult::Done);
    const auto copied = fs::last_write_time(Installed());
    // The copy's time is rounded down, never up, by less than two seconds: a source written at
    // 10:00:07.4 gives 10:00:06.
    EXPECT_LE(copied, written);
    EXPECT_GT(copied, written - std::chrono::seconds(2));
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(copied).time_since_epoch());
    // Whole seconds since the epoch must be even.
    EXPECT_EQ(seconds.count() % 2, 0);
}

TEST_F(Installer, TheMovedProgramStaysExecutable) {
    WriteProgram(100);
    // Adds execute for the owner on top of the written file's permissions.
    fs::permissions(ProgramInMainFolderPath(main), fs::perms::owner_exec, fs::perm_options::add);
    ASSERT_EQ(MoveProgramIntoPgm(main).result, StepResult::Done);
    EXPECT_NE(fs::status(Installed()).permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(Installer, ReplacesAnEarlierInstallationInAnExistingPgm) {
    fs::create_directory(ProgramFolderPath(main));
    // Longer than the new program, so a copy that kept the old file's tail would fail the
    // comparison.
    std::ofstream(Installed()) << "an older version, longer than the new one";
    const std::string bytes = WriteProgram(10);
    EXPECT_EQ(MoveProgramIntoPgm(main).result, StepResult::Done);
    EXPECT_EQ(Read(Installed()), bytes);
}

// Only a program that is not there has been moved already; one that is there but cannot be
// opened is for the move to try and report.
TEST_F(Installer, OnlyAMissingProgramCountsAsInstalled) {
    EXPECT_FALSE(ProgramIsInMainFolder(main));
    // A main folder that does not exist has no program in it.
    EXPECT_FALSE(ProgramIsInMainFolder(main / "nowhere"));
    WriteProgram(10);
    // Without write permission, the program still counts as present.
    fs::permissions(ProgramInMainFolderPath(main), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(ProgramIsInMainFolder(main)) << "read-only";
#ifndef _WIN32
    fs::remove(ProgramInMainFolderPath(main));
    // A copy of sleep is started in the background for three seconds; the shell's own sleep 0.3
    // gives it time to start before the check.
    fs::copy_file("/bin/sleep", ProgramInMainFolderPath(main));
    const std::string run = "'" + ProgramInMainFolderPath(main).string() + "' 3 & sleep 0.3";
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_TRUE(ProgramIsInMainFolder(main)) << "running";
#endif
    // Moving from a folder that does not exist fails with a message naming both paths, joined
    // without a separator as the expected string shows.
    const StepOutcome moved = MoveProgramIntoPgm(main / "nowhere");
    EXPECT_EQ(moved.result, StepResult::Failed);
    EXPECT_EQ(moved.message, "ERROR in " + PathText(main / "nowhere" / ProgramFileName) +
                                 "copy to " + PathText(main / "nowhere" / "PGM" / ProgramFileName));
}

#ifndef _WIN32
// A main folder whose path is longer than the system takes: the move is tried and fails, and
// leaves no PGM folder behind.
TEST_F(Installer, AMainFolderPathTooLongIsReportedAndLeavesNothing) {
    fs::path deep = main;
    // Adds 200-character names until the path reaches 4090 characters; nothing on that path is
    // created.
    while (deep.native().size() < 4090) {
        deep /= std::string(200, 'd');
    }
    // A path too long to look at still counts as having the program, so the move runs and reports
    // the failure.
    EXPECT_TRUE(ProgramIsInMainFolder(deep));
    const StepOutcome moved = MoveProgramIntoPgm(deep);
    EXPECT_EQ(moved.result, StepResult::Failed);
    EXPECT_TRUE(moved.message.starts_with("ERROR in ")) << moved.message.substr(0, 40);
    // Neither PGM nor any part of the deep path may be left in main.
    EXPECT_TRUE(fs::is_empty(main));
}

#endif

TEST_F(Installer, APgmFolderMadeForAFailedMoveIsRemovedAgain) {
    fs::create_directory(ProgramInMainFolderPath(main)); // there, but no file to open
    EXPECT_TRUE(ProgramIsInMainFolder(main));
    EXPECT_EQ(MoveProgramIntoPgm(main).result, StepResult::Failed);
    EXPECT_FALSE(fs::exists(ProgramFolderPath(main)));
}

TEST_F(Installer, ATargetThatCannotBeCreatedKeepsTheSource) {
    const std::string bytes = WriteProgram(3000);
    fs::create_directories(Installed()); // a folder where the file should go
    const StepOutcome moved = MoveProgramIntoPgm(main);
    EXPECT_EQ(moved.result, StepResult::Failed);
    // The source must keep its bytes when the target cannot be made.
    EXPECT_EQ(Read(ProgramInMainFolderPath(main)), bytes);
    EXPECT_TRUE(moved.message.starts_with("ERROR in ")) << moved.message;
}

TEST_F(Installer, HandlesMainFoldersOfAnyName) {
#ifdef _WIN32
    const fs::path latin1 = main / L"Caf\u00e9 50% \u65e5\u672c"; // beyond any ANSI code page
#else
    const fs::path latin1 = main / "Caf\xe9 \"50%\""; // Latin-1 bytes: no UTF-8
#endif
    fs::create_directories(latin1);
    std::ofstream(ProgramInMainFolderPath(latin1)) << "program";
    // Installation takes the main folder and the icon step; MainFolder must return the path
    // unchanged.
    const Installation installation(latin1, NoIcon);
    EXPECT_EQ(installation.MainFolder(), latin1);
    EXPECT_EQ(installation.MoveProgramIntoPgm().result, StepResult::Done);
    EXPECT_EQ(Read(ProgramFolderPath(latin1) / ProgramFileName), "program");
    // The message shows the folder through PathText, which must cope with these bytes.
    EXPECT_EQ(Installation::SettingUpMessage(installation.MainFolder()),
              "Setting up in " + PathText(latin1));
}

TEST_F(Installer, HandlesMainFoldersOfAnyLength) {
    fs::path deep = main;
    for (int i = 0; i < 12; ++i) {
        // Twelve names of 40 letters each, with their separators, add 492 characters to main,
        // beyond 500 in all.
        deep /= std::string(40, static_cast<char>('a' + i));
    }
    fs::create_directories(deep);
    std::ofstream(ProgramInMainFolderPath(deep)) << "program";
    EXPECT_GT(deep.string().size(), 500U);
    EXPECT_EQ(MoveProgramIntoPgm(deep).result, StepResult::Done);
    EXPECT_EQ(Read(ProgramFolderPath(deep) / ProgramFileName), "program");
}

// Start-up tests once whether the calculator is still to be installed, and leaves the process's
// current folder alone.
TEST_F(Installer, BeginsInTheFolderOfTheSetupProgram) {
    WriteProgram(1);
    const fs::path before = fs::current_path();
    // The current folder is compared before and after, so building an Installation must not change
    // it.
    const Installation installation(main, NoIcon);
    EXPECT_EQ(installation.MainFolder(), main);
    EXPECT_TRUE(installation.ProgramInMainFolder());
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_EQ(Installation::SettingUpMessage(installation.MainFolder()),
              "Setting up in " + main.string());

    // Without the program in the folder, ProgramInMainFolder is false.
    EXPECT_FALSE(Installation(main / "missing", NoIcon).ProgramInMainFolder());
}

TEST_F(Installer, ReadsTheReadMeOfTheMainFolder) {
    const TextOutcome missing = ReadReadMe(main);
    EXPECT_EQ(missing.step.result, StepResult::Failed);
    // A missing read-me fails with a message naming the file in quotes.
    EXPECT_EQ(missing.step.message,
              "Cannot open file \"" + PathText(main / ReadMeFileName) + "\".");
    std::ofstream(main / ReadMeFileName, std::ios::binary) << "Tarvik\r\nunits\n";
    // The text is read as bytes, so the CRLF stays as written.
    EXPECT_EQ(ReadReadMe(main).text, "Tarvik\r\nunits\n");
    // Reopening with trunc empties the file.
    std::ofstream(main / ReadMeFileName, std::ios::trunc);
    const TextOutcome empty = ReadReadMe(main);
    EXPECT_TRUE(empty.step.Done()) << "an empty read-me is read, not missing";
    EXPECT_EQ(empty.text, "");
#ifndef _WIN32
    // A pipe would keep the finishing window waiting for a writer for good.
    fs::remove(main / ReadMeFileName);
    // A named pipe in place of the read-me must fail rather than block.
    ASSERT_EQ(::mkfifo((main / ReadMeFileName).c_str(), 0644), 0);
    EXPECT_EQ(ReadReadMe(main).step.result, StepResult::Failed);
#endif
}

TEST_F(Installer, MakesTheIconThroughThePlatformsStep) {
    // The step receives the main folder, and CreateIcon must return its outcome unchanged, both
    // result and message.
    const Installation installation(main, [](const fs::path& folder) {
        return StepOutcome{StepResult::PartlyDone, "icon for " + folder.string()};
    });
    const StepOutcome icon = installation.CreateIcon();
    EXPECT_EQ(icon.result, StepResult::PartlyDone);
    EXPECT_EQ(icon.message, "icon for " + main.string());
}

TEST(DosTime, RoundsDownToEvenLocalSeconds) {
    using namespace std::chrono;
    const auto now = file_clock::now();
    // Rounding goes down, by less than two seconds.
    const auto dos = ToDosResolution(now);
    EXPECT_LE(dos, now);
    EXPECT_LT(now - dos, seconds(2));
    // A date before 1980 must come out in 1980.
    const auto early =
        file_clock::from_sys(time_point_cast<system_clock::duration>(sys_days{year{1975} / 6 / 1}));
    EXPECT_EQ(
        year_month_day{floor<days>(file_clock::to_sys(ToDosResolution(early)) + hours(14))}.year(),
        year{1980});
}

} // namespace
} // namespace tarvik::setup
