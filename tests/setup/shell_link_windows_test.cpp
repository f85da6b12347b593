// The Windows shortcut layer: a shell link saved through it loads back with every field, from a
// folder whose name no ANSI code page holds.
#include "setup/platform/desktop_shortcut.h"
#include "shell_link_reader.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>

namespace tarvik::setup {
namespace {

namespace fs = std::filesystem;

// Each test gets its own ShellSession for its whole run, so every shortcut call in the test
// happens while that session is alive.
class ShellLink : public ::testing::Test {
  protected:
    ShellSession shell;
};

TEST_F(ShellLink, TheShellNamesAnExistingDesktopFolder) {
    const auto desktop = DesktopFolderPath().path;
    ASSERT_TRUE(desktop.has_value());
    EXPECT_TRUE(fs::is_directory(*desktop)) << desktop->string();
}

TEST_F(ShellLink, LoadsBackWithEveryFieldFromAnyFolderName) {
    // The plain name comes first, so if only the second name fails, the fault is in how the name's
    // characters travel rather than in saving the link at all.
    for (const fs::path& name : {fs::path(L"Tarvik Main Folder"),
                                 fs::path(L"Tarvik \u00dcbung 50% \u0131\u03a9\u65e5\u672c")}) {
        const fs::path main = fs::temp_directory_path() / name;
        fs::create_directories(main / "PGM");
        // A real file is put at the target so the shell finds something at the path; its contents
        // are never read back.
        std::ofstream(main / "PGM" / "Tarvik25.exe") << "MZ";
        const fs::path link = main / "Tarvik25.lnk";

        // The target is passed with an upper-case .EXE while the file on disk ends in .exe; an
        // empty message is success.
        EXPECT_EQ(CreateShellLink(link, "Tarvik", main / "PGM" / "Tarvik25.EXE", "", main,
                                  main / "Tarvik25.ICO", 0)
                      .message,
                  "");
        const auto fields = ReadShellLink(link);
        ASSERT_TRUE(fields.has_value()) << "the shortcut loads back";
        // Compared without regard to case, so the check holds whichever spelling of the extension
        // the shell reports.
        EXPECT_EQ(_wcsicmp(fields->path.c_str(), (main / "PGM" / "Tarvik25.EXE").c_str()), 0);
        EXPECT_EQ(fields->arguments, L"");
        EXPECT_EQ(fields->workingFolder, main.wstring());
        EXPECT_EQ(fields->iconFile, (main / "Tarvik25.ICO").wstring());
        EXPECT_EQ(fields->iconIndex, 0);
        EXPECT_EQ(fields->description, L"Tarvik");
        // Removing the folder at the end of each pass lets the next pass and later runs start
        // empty; a failing ASSERT above returns before this line and leaves the folder behind.
        fs::remove_all(main);
    }
}

TEST_F(ShellLink, AFolderThatCannotHoldTheLinkIsReported) {
    // The parent folder is never made, so saving has nowhere to go and must come back as Failed
    // with a non-empty message.
    const fs::path link = fs::temp_directory_path() / L"no such folder" / L"Tarvik25.lnk";
    const StepOutcome saved =
        CreateShellLink(link, "Tarvik", L"C:\\x.exe", "", L"C:\\", L"C:\\x.ICO", 0);
    EXPECT_EQ(saved.result, StepResult::Failed);
    EXPECT_NE(saved.message, "");
}

} // namespace
} // namespace tarvik::setup
