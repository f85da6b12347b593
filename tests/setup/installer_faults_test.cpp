// The installer under real faults: a full disk, links onto the program, a source that cannot be
// deleted, attributes that cannot be set. Whatever happens, no program is lost or damaged, no
// fragment is left, and what the user is told is true. Run through with-small-disk.
#include "setup/core/install_layout.h"
#include "setup/core/install_steps.h"
#include "setup/core/path_text.h"
#include "undeletable_file.h"
#ifdef TARVIK_DESKTOP_ENTRY
#include "setup/platform/desktop_shortcut.h"
#endif

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace tarvik::setup {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a missing file gives an empty string.
std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Replaces the file's contents, creating the file if needed.
void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The fixed seed makes every call with the same size return the same bytes, so the program written
// before the copy can be compared with what is read after it.
std::string RandomBytes(std::size_t size) {
    std::string bytes(size, '\0');
    std::mt19937 random(7);
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    return bytes;
}

// With the error_code overload, a missing or unreadable folder yields an empty set instead of
// throwing; the "no fragment" check compares this set against inPgm.
std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// An empty folder on a file system of about one MiB, made for this run by with-small-disk.
fs::path SmallDisk() {
    const char* folder = std::getenv("TARVIK_SMALL_DISK");
    // Without the variable, SetUp skips the small-disk rows.
    if (folder == nullptr) {
        return {};
    }
#ifdef _WIN32
    return fs::path("Z:" + std::string(folder)); // Wine's drive for the whole Unix tree
#else
    return folder;
#endif
}

// What the target file must hold afterwards: the earlier program OldProgram, the new bytes, or
// nothing at all.
enum class Target { Old, Program, Absent };

struct Layout {
    fs::path main;
    fs::path source;
    fs::path target;
};

// One row of the fault table: how to lay out the fault, and what the copy must report and leave
// behind.
struct FaultCase {
    const char* name;
    bool onSmallDisk = false;
    // The small-disk rows use 600000 bytes, so the source and a full copy together need 1200000
    // bytes. That exceeds a disk of about 1048576 bytes, so the copy must run out of space.
    std::size_t programSize = 5000;
    // Lays out the fault; returns what must stay alive while the copy runs.
    std::function<std::shared_ptr<void>(const Layout&)> arrange;
    // Rows about attribute failures replace one setter with Refused; the other rows keep the
    // default.
    CopyAttributes attributes = {};
    StepResult result;
    bool sourceStays;
    Target target;
    // The names expected in PGM after the run. By default this is only the program, so any
    // temporary file left there fails the row.
    std::set<std::string> inPgm = {ProgramFileName};
    // An empty messageStart requires an empty message; otherwise the message must begin with it.
    std::string messageStart;
    // The installed copy's permissions, where the row is about them.
    std::optional<fs::perms> targetPermissions = std::nullopt;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

// An abbreviated template that accepts any value type and always fails with
// operation_not_permitted. Refused<fs::file_time_type> and Refused<fs::perms> name its two uses as
// setters.
std::error_code Refused(const fs::path&, auto) {
    return std::make_error_code(std::errc::operation_not_permitted);
}

const std::string OldProgram = "the earlier installation, which still works";

// Makes PGM and puts the earlier program at the target, so a failed copy can be checked to have
// left it untouched.
std::shared_ptr<void> OldTarget(const Layout& layout) {
    fs::create_directory(layout.main / ProgramFolderName);
    Write(layout.target, OldProgram);
    return {};
}

std::vector<FaultCase> Cases() {
    // Every failing row expects the message to begin with this prefix.
    const std::string error = "ERROR in ";
    std::vector<FaultCase> cases = {
        {.name = "TargetIsAHardLinkToTheSource",
         .arrange =
             [](const Layout& layout) {
                 fs::create_directory(layout.main / ProgramFolderName);
                 // The hard link makes target and source one file, so writing the target would
                 // also change the source the test still compares.
                 fs::create_hard_link(layout.source, layout.target);
                 return std::shared_ptr<void>();
             },
         .result = StepResult::Failed,
         .sourceStays = true,
         .target = Target::Program,
         .messageStart = error},
        {.name = "DiskFillsWhileReplacing",
         .onSmallDisk = true,
         .programSize = 600000,
         .arrange = OldTarget,
         .result = StepResult::Failed,
         .sourceStays = true,
         .target = Target::Old,
         .messageStart = error},
        {.name = "DiskFillsOnAFreshInstall",
         .onSmallDisk = true,
         .programSize = 600000,
         .arrange =
             [](const Layout& layout) {
                 // PGM exists but holds nothing, and after the failed copy it must still be empty,
                 // which is why inPgm is {} for this row.
                 fs::create_directory(layout.main / ProgramFolderName);
                 return std::shared_ptr<void>();
             },
         .result = StepResult::Failed,
         .sourceStays = true,
         .target = Target::Absent,
         .inPgm = {},
         .messageStart = error},
        {.name = "TimeCannotBeSet",
         .arrange = OldTarget,
         .attributes = CopyAttributes{.setLastWriteTime = Refused<fs::file_time_type>},
         .result = StepResult::Failed,
         .sourceStays = true,
         .target = Target::Old,
         .messageStart = error},
        {.name = "PermissionsCannotBeSet",
         .arrange = OldTarget,
         .attributes = CopyAttributes{.setPermissions = Refused<fs::perms>},
         .result = StepResult::Failed,
         .sourceStays = true,
         .target = Target::Old,
         .messageStart = error},
        {.name = "AKilledEarlierRunLeftItsTemporaryFile",
         .arrange =
             [](const Layout& layout) {
                 OldTarget(layout);
#ifdef _WIN32
                 // The leftover is named like a temporary copy of the program: on Windows a tilde,
                 // the name and a number; elsewhere a dot, the name and a six-character suffix.
                 const std::string leftover = "~" + std::string(ProgramFileName) + ".8412";
#else
                 const std::string leftover = "." + std::string(ProgramFileName) + ".Ab12Cd";
#endif
                 Write(layout.main / ProgramFolderName / leftover, RandomBytes(3000));
                 // Read and write for the owner only, with no execute bit.
                 fs::permissions(layout.main / ProgramFolderName / leftover,
                                 fs::perms::owner_read | fs::perms::owner_write);
                 // notes.Ab12Cd shares the suffix but not the name, so the cleanup must leave it
                 // alone, and inPgm lists it.
                 Write(layout.main / ProgramFolderName / "notes.Ab12Cd", "the user's own file");
                 return std::shared_ptr<void>();
             },
         .result = StepResult::Done,
         .sourceStays = false,
         .target = Target::Program,
         .inPgm = {ProgramFileName, "notes.Ab12Cd"},
         .messageStart = ""},
        {.name = "SourceCannotBeDeleted",
         .arrange =
             [](const Layout& layout) {
                 OldTarget(layout);
                 // The UndeletableFile lives as long as the returned pointer, which the test holds
                 // until the copy has returned. The copy then succeeds but the source stays, which
                 // is PartlyDone.
                 return std::shared_ptr<void>(std::make_shared<UndeletableFile>(layout.source));
             },
         .result = StepResult::PartlyDone,
         .sourceStays = true,
         .target = Target::Program,
         .messageStart = "The program was copied to "},
    };
#ifndef _WIN32
    // As root, from a file somebody else unpacked with set-uid and set-gid bits.
    cases.push_back(
        {.name = "ASetUidSourceGivesAPlainProgram",
         .arrange =
             [](const Layout& layout) {
                 fs::create_directory(layout.main / ProgramFolderName);
                 // Only root can hand the source to another owner; otherwise the row still checks
                 // the special bits.
                 if (::geteuid() == 0) {
                     EXPECT_EQ(::chown(layout.source.c_str(), 65534, 65534), 0);
                 }
                 // Set-uid, set-gid and the sticky bit, on top of read and execute for all and
                 // write for the owner. The copy must keep only the last part, as
                 // targetPermissions states.
                 fs::permissions(layout.source, fs::perms::set_uid | fs::perms::set_gid |
                                                    fs::perms::sticky_bit | fs::perms::owner_all |
                                                    fs::perms::group_read | fs::perms::group_exec |
                                                    fs::perms::others_read |
                                                    fs::perms::others_exec);
                 return std::shared_ptr<void>();
             },
         .result = StepResult::Done,
         .sourceStays = false,
         .target = Target::Program,
         .messageStart = "",
         .targetPermissions = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec});
    cases.push_back({.name = "TargetIsASymbolicLinkToTheSource",
                     .arrange =
                         [](const Layout& layout) {
                             fs::create_directory(layout.main / ProgramFolderName);
                             // As with the hard link, the target path leads to the source itself,
                             // so the copy must refuse rather than overwrite what it reads.
                             fs::create_symlink(layout.source, layout.target);
                             return std::shared_ptr<void>();
                         },
                     .result = StepResult::Failed,
                     .sourceStays = true,
                     .target = Target::Program,
                     .messageStart = error});
    cases.push_back({.name = "PgmIsALinkToTheMainFolder",
                     .arrange =
                         [](const Layout& layout) {
                             // PGM is a link back to main, so the target path names the source
                             // file. inPgm therefore lists main's own entries: the PGM link and
                             // the program.
                             fs::create_directory_symlink(layout.main,
                                                          layout.main / ProgramFolderName);
                             return std::shared_ptr<void>();
                         },
                     .result = StepResult::Failed,
                     .sourceStays = true,
                     .target = Target::Program,
                     .inPgm = {ProgramFolderName, ProgramFileName},
                     .messageStart = error});
    cases.push_back({.name = "TargetIsASymbolicLinkElsewhere",
                     .arrange =
                         [](const Layout& layout) {
                             fs::create_directory(layout.main / ProgramFolderName);
                             Write(layout.main / "elsewhere", "somebody's data");
                             fs::permissions(layout.main / "elsewhere",
                                             fs::perms::owner_read | fs::perms::owner_write);
                             // The target is a link to a file outside PGM. The copy must replace
                             // the link itself and leave the linked file's contents and
                             // permissions alone, which the test checks afterwards.
                             fs::create_symlink(layout.main / "elsewhere", layout.target);
                             return std::shared_ptr<void>();
                         },
                     .result = StepResult::Done,
                     .sourceStays = false,
                     .target = Target::Program,
                     .messageStart = ""});
#endif
    return cases;
}

class Faults : public ::testing::TestWithParam<FaultCase> {
  protected:
    fs::path root;

    void SetUp() override {
        // Small-disk rows need the folder from with-small-disk; the other rows run in the
        // temporary folder.
        const fs::path base = GetParam().onSmallDisk ? SmallDisk() : fs::temp_directory_path();
        if (base.empty()) {
            GTEST_SKIP() << "no small disk: run through tests/setup/with-small-disk";
        }
        // Each row gets a folder named after it, cleared first so that a leftover of an earlier
        // run cannot change the outcome.
        root = base / ("tarvik-faults-" + std::string(GetParam().name));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        // Errors are ignored, so a file the row made hard to delete does not fail the teardown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

TEST_P(Faults, NoProgramIsLostAndTheUserIsToldTheTruth) {
    const FaultCase& c = GetParam();
    // The source is the program in the main folder and the target is the program in PGM, both
    // under this row's root.
    const Layout layout{root, ProgramInMainFolderPath(root),
                        ProgramFolderPath(root) / ProgramFileName};
    const std::string program = RandomBytes(c.programSize);
    // The source is written before arrange runs, because the hard link, the symbolic links and the
    // permission changes all need it to exist.
    Write(layout.source, program);
    StepOutcome outcome;
    {
        // hold keeps whatever arrange returned alive until the block ends, right after the copy,
        // and then releases it so the checks run on ordinary files.
        const auto hold = c.arrange(layout);
        outcome = CopyFileBlockwise(layout.source, layout.target, true, c.attributes);
    }

    EXPECT_EQ(outcome.result, c.result);
    // A source that stays must match the written program byte for byte; a source that goes must be
    // gone entirely.
    if (c.sourceStays) {
        EXPECT_EQ(Read(layout.source), program) << "the source is intact";
    } else {
        EXPECT_FALSE(fs::exists(layout.source));
    }
    switch (c.target) {
    case Target::Old:
        EXPECT_EQ(Read(layout.target), OldProgram) << "the earlier installation is untouched";
        break;
    case Target::Program:
        EXPECT_EQ(Read(layout.target), program);
        break;
    case Target::Absent:
        EXPECT_FALSE(fs::exists(layout.target));
        break;
    }
    // The folder's full listing must equal inPgm, so any temporary or partial file fails the row.
    EXPECT_EQ(Entries(ProgramFolderPath(root)), c.inPgm) << "no fragment is left";
    if (c.targetPermissions) {
        EXPECT_EQ(fs::status(layout.target).permissions(), *c.targetPermissions);
    }
    if (c.messageStart.empty()) {
        EXPECT_EQ(outcome.message, "");
    } else {
        EXPECT_TRUE(outcome.message.starts_with(c.messageStart)) << outcome.message;
    }
    // Only the link-elsewhere row makes this file.
    if (fs::exists(root / "elsewhere")) {
        EXPECT_EQ(Read(root / "elsewhere"), "somebody's data") << "nothing outside PGM is written";
        EXPECT_EQ(fs::status(root / "elsewhere").permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_FALSE(fs::is_symlink(layout.target)) << "the link itself was replaced";
    }
}

// The row's name becomes the test name, so row names must stay letters and digits.
INSTANTIATE_TEST_SUITE_P(Installer, Faults, ::testing::ValuesIn(Cases()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(FaultsMessages, TheSourceThatCannotBeDeletedIsNamedWithTheReason) {
    const fs::path main = fs::temp_directory_path() / "tarvik-faults-message";
    fs::remove_all(main);
    fs::create_directories(main / ProgramFolderName);
    Write(ProgramInMainFolderPath(main), "program");
    StepOutcome moved;
    {
        // The file is held undeletable only during the move and is released before the folder is
        // removed.
        UndeletableFile hold(ProgramInMainFolderPath(main));
        moved = MoveProgramIntoPgm(main);
    }
    fs::remove_all(main);
    EXPECT_EQ(moved.result, StepResult::PartlyDone);
    // The message names the target and then the source, both through PathText, and then gives a
    // reason ending with a period.
    const std::string expected =
        "The program was copied to " + PathText(ProgramFolderPath(main) / ProgramFileName) +
        ", but " + PathText(ProgramInMainFolderPath(main)) + " could not be deleted: ";
    EXPECT_TRUE(moved.message.starts_with(expected)) << moved.message;
    EXPECT_TRUE(moved.message.ends_with(".")) << moved.message;
    // More than one character beyond the prefix means some reason text comes before the final
    // period.
    EXPECT_GT(moved.message.size(), expected.size() + 1) << "the reason is given";
}

// A program file there but not to be opened (here: on a read-only disk) is reported by the move,
// not taken for an earlier installation; and the move leaves no PGM folder behind.
TEST(FaultsReadOnly, AProgramOnAReadOnlyDiskIsReportedNotPassedOver) {
    // The read-only disk is prepared outside the test, with a program already in it.
    const char* folder = std::getenv("TARVIK_READ_ONLY_DISK");
    if (folder == nullptr) {
        GTEST_SKIP() << "no read-only disk: run through tests/setup/with-small-disk";
    }
#ifdef _WIN32
    const fs::path main = "Z:" + std::string(folder);
#else
    const fs::path main = folder;
#endif
    // A program that is there counts as present, even though it cannot be changed.
    EXPECT_TRUE(ProgramIsInMainFolder(main));
    const StepOutcome moved = MoveProgramIntoPgm(main);
    EXPECT_EQ(moved.result, StepResult::Failed);
    EXPECT_TRUE(moved.message.starts_with("ERROR in ")) << moved.message;
    EXPECT_TRUE(fs::exists(ProgramInMainFolderPath(main)));
    // No PGM folder may exist afterwards.
    EXPECT_FALSE(fs::exists(ProgramFolderPath(main)));
}

#ifndef _WIN32
// Run under strace, which makes the second fsync (the folder's, after the rename) fail with the
// error TARVIK_FOLDER_SYNC_FAILS names.
TEST(FaultsFolderSync, AFolderThatCannotBeFlushedAfterTheRename) {
    const char* failure = std::getenv("TARVIK_FOLDER_SYNC_FAILS");
    if (failure == nullptr) {
        GTEST_SKIP() << "run under strace with TARVIK_FOLDER_SYNC_FAILS";
    }
    // The folder name includes the error name, so runs with different errors do not share a
    // folder.
    const fs::path main =
        fs::temp_directory_path() / ("tarvik-folder-sync-" + std::string(failure));
    fs::remove_all(main);
    fs::create_directories(ProgramFolderPath(main));
    const std::string program = RandomBytes(5000);
    Write(ProgramInMainFolderPath(main), program);
    const StepOutcome moved = MoveProgramIntoPgm(main);
    // In both branches the copy in PGM must be complete.
    EXPECT_EQ(Read(ProgramFolderPath(main) / ProgramFileName), program);
    // The error name decides which outcome the move must report.
    if (std::string(failure) == "EINVAL") {
        // The file system cannot flush a folder: the rename is as done as it can be.
        EXPECT_EQ(moved.result, StepResult::Done) << moved.message;
        EXPECT_FALSE(fs::exists(ProgramInMainFolderPath(main)));
    } else {
        // The copy is complete and in place; the source stays until it is surely on disk.
        EXPECT_EQ(moved.result, StepResult::PartlyDone);
        EXPECT_TRUE(moved.message.starts_with("The program was copied to ")) << moved.message;
        EXPECT_NE(moved.message.find("could not be written to disk"), std::string::npos);
        EXPECT_EQ(Read(ProgramInMainFolderPath(main)), program);
    }
    fs::remove_all(main);
}
#endif

#ifdef TARVIK_DESKTOP_ENTRY
// Fills the file system holding folder to its last byte.
void Fill(const fs::path& folder) {
    // The filler file sits in the given folder, which here is the disk's root.
    std::FILE* file = std::fopen((folder / "filler").string().c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // Unbuffered writes reach the file system at once, so the loop stops at the first write that
    // does not go through completely.
    std::setvbuf(file, nullptr, _IONBF, 0);
    const std::string block(512, 'f');
    // Writes 512-byte blocks until one is not written in full.
    while (std::fwrite(block.data(), 1, block.size(), file) == block.size()) {
    }
    std::fclose(file);
}

TEST(FaultsDesktop, AFullDesktopKeepsTheEarlierShortcut) {
    const fs::path disk = SmallDisk();
    if (disk.empty()) {
        GTEST_SKIP() << "no small disk: run through tests/setup/with-small-disk";
    }
    const fs::path desktop = disk / "Desktop";
    fs::create_directories(desktop);
    // The earlier entry is written before the disk is filled, and it must survive the failed
    // replacement.
    Write(desktop / "Tarvik25.desktop", "the earlier entry");
    Fill(disk);
    const StepOutcome saved = CreateShellLink(desktop / "Tarvik25.desktop", "Tarvik",
                                              "/opt/PGM/Tarvik25", "", "/opt", "/opt/T.ICO", 0);
    // Frees the disk right after the attempt, before the checks and the final removal.
    fs::remove(disk / "filler");
    EXPECT_EQ(saved.result, StepResult::Failed);
    EXPECT_TRUE(
        saved.message.starts_with("cannot write " + (desktop / "Tarvik25.desktop").string()))
        << saved.message;
    EXPECT_EQ(Read(desktop / "Tarvik25.desktop"), "the earlier entry");
    // Only the entry may remain in Desktop, with no temporary file left from the failed write.
    EXPECT_EQ(Entries(desktop), std::set<std::string>{"Tarvik25.desktop"});
    fs::remove_all(desktop);
}
#endif

} // namespace
} // namespace tarvik::setup
