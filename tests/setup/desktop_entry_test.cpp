// The freedesktop shortcut: a desktop entry that validates and starts exactly the target.
#include "setup/platform/desktop_entry.h"
#include "setup/platform/desktop_shortcut.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <unistd.h>

namespace tarvik::setup {
namespace {

namespace fs = std::filesystem;

// Reverses the string escapes of a desktop entry value: backslash-s, -n, -t and -r become space,
// newline, tab and carriage return. A backslash before any other character yields that character,
// so a doubled backslash gives one. A backslash at the very end is kept as it is.
std::string UnescapeStringValue(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char c = value[++i];
            text += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
        } else {
            text += value[i];
        }
    }
    return text;
}

// The arguments an Exec value (already unescaped as a string) starts, field codes aside.
std::vector<std::string> ExecArguments(std::string_view exec) {
    std::vector<std::string> arguments;
    std::string current;
    bool quoted = false;
    bool inArgument = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        // Inside quotes a backslash takes the next character literally; outside quotes it is an
        // ordinary character.
        if (quoted && c == '\\' && i + 1 < exec.size()) {
            current += exec[++i];
        } else if (c == '"') {
            // A quote toggles quoting and marks an argument as begun, so "" yields an empty
            // argument rather than nothing.
            quoted = !quoted;
            inArgument = true;
        } else if (c == ' ' && !quoted) {
            // Unquoted spaces end the argument; further spaces in a run add nothing, because
            // inArgument is already false after the first.
            if (inArgument) {
                arguments.push_back(current);
            }
            current.clear();
            inArgument = false;
        } else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
            current += '%';
            ++i;
            inArgument = true;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument) {
        arguments.push_back(current);
    }
    return arguments;
}

// Keeps every key=value line, split at the first '=', with the value unescaped. Lines without '=',
// such as the group header, are skipped, and a later duplicate key overwrites an earlier one.
std::map<std::string, std::string> ReadEntry(const fs::path& file) {
    std::ifstream in(file);
    std::map<std::string, std::string> keys;
    std::string line;
    while (std::getline(in, line)) {
        if (const auto equals = line.find('='); equals != std::string::npos) {
            keys[line.substr(0, equals)] = UnescapeStringValue(line.substr(equals + 1));
        }
    }
    return keys;
}

class DesktopEntry : public ::testing::Test {
  protected:
    // The folder name carries the process number, so concurrent runs of this binary use separate
    // folders.
    fs::path folder = fs::temp_directory_path() / ("tarvik-entry-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(DesktopEntry, StartsExactlyTheTargetFromAnAwkwardFolder) {
    // Each name holds characters that are special to the Exec key, to a shell or to the string
    // escapes; the same link path is rewritten on every pass.
    for (const std::string name : {"Tarvik", "My Tools", "a \"quoted\" 'name'", "100% $HOME `x`",
                                   "back\\slash;|&<>*?#()~", "tab\there\nline"}) {
        const fs::path main = folder / name;
        const fs::path link = folder / "Tarvik25.desktop";
        const fs::path target = main / "PGM" / "Tarvik25";
        ASSERT_EQ(
            CreateShellLink(link, "Tarvik", target, "", main, main / "Tarvik25.ICO", 0).message,
            "");

        const auto entry = ReadEntry(link);
        auto arguments = ExecArguments(entry.at("Exec"));
        // When the entry runs the target through /bin/sh -c, the first three arguments are
        // /bin/sh, -c and the script, so erasing them leaves the target itself. For
        // ExecValue("/100%/Tarvik25", "") that leaves /100%/Tarvik25.
        if (!arguments.empty() && arguments.front() == "/bin/sh") {
            arguments.erase(arguments.begin(), arguments.begin() + 3);
        }
        EXPECT_EQ(arguments, std::vector<std::string>{target.string()}) << name;
        EXPECT_EQ(entry.at("Path"), main.string()) << name;
        EXPECT_EQ(entry.at("Icon"), (main / "Tarvik25.ICO").string()) << name;
        EXPECT_EQ(entry.at("Comment"), "Tarvik");
        EXPECT_EQ(entry.at("Name"), "Tarvik25");
        EXPECT_EQ(entry.at("StartupWMClass"), "Tarvik25");
        // The written entry must carry the owner's execute bit.
        EXPECT_NE(fs::status(link).permissions() & fs::perms::owner_exec, fs::perms::none);

        // The validator's output goes to a file, and the report must be empty as well as the exit
        // status zero, so any warning fails the row.
        const std::string validate = "desktop-file-validate '" + link.string() + "' > '" +
                                     (folder / "out").string() + "' 2>&1";
        EXPECT_EQ(std::system(validate.c_str()), 0) << name;
        std::ifstream report(folder / "out");
        const std::string problems{std::istreambuf_iterator<char>(report), {}};
        EXPECT_EQ(problems, "") << name;
    }
}

// As people start it: the desktop's own launcher (GLib's, through gio launch) runs the written
// entry, and the program that ran says where it is and where it was started.
TEST_F(DesktopEntry, TheDesktopsLauncherStartsTheProgramFromAnyFolder) {
    // The last name mixes multibyte UTF-8 text with the field codes %f and %U, which must reach
    // the program as plain text.
    for (const std::string name :
         {"Tarvik", "Tar=vik 100%", "a \"quoted\" 'name'", "100% $HOME `x`", "$(touch pwned)",
          "back\\slash;|&<>*?#()~", "Caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac %f %U"}) {
        const fs::path main = folder / name;
        const fs::path target = main / "PGM" / "Tarvik25";
        const fs::path ran = folder / "ran";
        fs::create_directories(target.parent_path());
        // Written aside and renamed, so that the test never reads a half-written report.
        std::ofstream(target) << "#!/bin/sh\nprintf '%s\\n%s' \"$0\" \"$(pwd)\" > '" << ran.string()
                              << ".part' && mv '" << ran.string() << ".part' '" << ran.string()
                              << "'\n";
        // owner_all gives the script the execute bit the launcher needs to start it.
        fs::permissions(target, fs::perms::owner_all);
        const fs::path link = folder / "Tarvik25.desktop";
        ASSERT_EQ(
            CreateShellLink(link, "Tarvik", target, "", main, main / "Tarvik25.ICO", 0).message,
            "");
        // Removes the report left by the previous name, so the wait below cannot see it.
        fs::remove(ran);
        const std::string launch = "gio launch '" + link.string() + "' >/dev/null 2>&1";
        EXPECT_EQ(std::system(launch.c_str()), 0) << name;
        // The launched program may finish after gio returns, so the test polls up to 100 times at
        // 50 ms each, five seconds at most.
        for (int wait = 0; wait < 100 && !fs::exists(ran); ++wait) {
            ::usleep(50000);
        }
        std::ifstream report(ran);
        std::string program;
        std::string started;
        // The script prints $0, the path it was started as, and then its working folder; the
        // entry's Path must make that folder main.
        std::getline(report, program);
        std::getline(report, started);
        EXPECT_EQ(program, target.string()) << name;
        EXPECT_EQ(started, main.string()) << name;
        EXPECT_FALSE(fs::exists(folder / "pwned")) << name;
    }
}

TEST(ExecQuoting, EscapesReservedCharactersAndFieldCodes) {
    // QuoteExecArgument wraps the argument in double quotes, puts a backslash before each ", `, $
    // and \, doubles each %, and leaves spaces inside the quotes as they are.
    EXPECT_EQ(QuoteExecArgument("/opt/T/PGM/Tarvik25"), "\"/opt/T/PGM/Tarvik25\"");
    EXPECT_EQ(QuoteExecArgument("a\"b`c$d\\e%f g"), "\"a\\\"b\\`c\\$d\\\\e%%f g\"");
    EXPECT_EQ(ExecValue("/x/Tarvik25", ""), "\"/x/Tarvik25\"");
    // A target holding % is not quoted on its own but passed as $0 to /bin/sh -c, whose script
    // runs it with exec. Inside that value the script's own quotes and dollar signs are escaped
    // too.
    EXPECT_EQ(ExecValue("/100%/Tarvik25", ""),
              "/bin/sh -c \"exec \\\"\\$0\\\" \\\"\\$@\\\"\" \"/100%%/Tarvik25\"");
    // EscapeStringValue is the inverse of UnescapeStringValue above: backslash, newline and tab
    // become two-character escapes.
    EXPECT_EQ(EscapeStringValue("a\\b\nc\td"), "a\\\\b\\nc\\td");
}

TEST(Utf8, OnlyWellFormedTextPasses) {
    // Each row pairs a byte string with whether IsUtf8 must accept it; the false rows are
    // sequences that UTF-8 does not allow.
    const std::pair<std::string, bool> cases[] = {
        {"/home/ana/Tarvik", true},
        {"/home/caf\xc3\xa9", true},
        {"\xe2\x82\xac \xf0\x9f\x98\x80", true},
        {"/home/caf\xe9", false},
        {"\xc3", false},
        {"\xc0\xaf", false},
        {"\xed\xa0\x80", false},
        {"\xf4\x90\x80\x80", false},
        {"\x80", false},
    };
    for (const auto& [text, valid] : cases) {
        // The text goes into the failure message, so the wrong row can be found.
        EXPECT_EQ(IsUtf8(text), valid) << text;
    }
}

TEST_F(DesktopEntry, RefusesAFolderNameThatIsNoUtf8) {
    // The folder name holds a single byte that is not valid UTF-8.
    const fs::path main = folder / "caf\xe9";
    const StepOutcome saved =
        CreateShellLink(folder / "Tarvik25.desktop", "Tarvik", main / "PGM" / "Tarvik25", "", main,
                        main / "Tarvik25.ICO", 0);
    EXPECT_EQ(saved.result, StepResult::Failed);
    EXPECT_EQ(saved.message, "the folder name " + main.string() +
                                 " is not UTF-8 text, which a desktop entry cannot hold");
    // A refused name must leave no entry behind, not even a partial one.
    EXPECT_FALSE(fs::exists(folder / "Tarvik25.desktop"));
}

TEST_F(DesktopEntry, ClearsTheTemporaryFileOfAKilledEarlierRun) {
    // The leftover is named like a temporary copy of this entry: a dot, the entry's file name and
    // a six-character suffix.
    const fs::path leftover = folder / ".Tarvik25.desktop.Ab12Cd";
    std::ofstream(leftover) << "[Desktop Entry]\nName=Tarv";
    std::ofstream(folder / "notes.Ab12Cd") << "the user's own file";
    ASSERT_EQ(CreateShellLink(folder / "Tarvik25.desktop", "Tarvik", "/opt/PGM/Tarvik25", "",
                              "/opt", "/opt/Tarvik25.ICO", 0)
                  .message,
              "");
    EXPECT_FALSE(fs::exists(leftover));
    // A file with the same suffix but another name is not the entry's own temporary file and must
    // survive.
    EXPECT_TRUE(fs::exists(folder / "notes.Ab12Cd"));
}

TEST_F(DesktopEntry, ReportsAFolderItCannotWriteTo) {
    // The parent folder does not exist, so writing the entry cannot succeed.
    const StepOutcome saved = CreateShellLink(folder / "missing" / "Tarvik25.desktop", "Tarvik",
                                              "/x", "", "/", "/i.ICO", 0);
    EXPECT_EQ(saved.result, StepResult::Failed);
    EXPECT_NE(saved.message, "");
}

} // namespace
} // namespace tarvik::setup
