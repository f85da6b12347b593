// tarvik-eval run as a separate process, as scripts and people use it: arguments and standard
// input in; standard output, standard error and the exit status out, I/O failures included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Wraps an argument in single quotes for bash. Each single quote inside becomes '\'' (close the
// quote, add an escaped quote, reopen), so the argument stays one word whatever it holds: it's
// becomes 'it'\''s'.
std::string Quote(const std::string& argument) {
    std::string quoted = "'";
    for (char c : argument) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Reads a whole file as bytes. A file that was never written gives an empty string, because the
// stream fails to open and the iterator starts at its end.
std::string Slurp(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Outcome of one shell run: status is -1 when bash did not exit normally and its exit code
// otherwise; out and err hold the contents of the two files.
struct ProcessRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs a bash command in which {eval} {in} {out} {err} and {dir} name the program, the files of
// standard input, output and error, and a folder of the run.
ProcessRun Shell(std::string command, const std::string& input = "") {
    // One folder per test process, named by its pid. It is removed after every run, so the runs of
    // one process reuse the name in turn.
    const fs::path dir =
        fs::temp_directory_path() / ("tarvik-eval-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The input file is written even when empty, so the {in} redirection always finds a file.
    std::ofstream(dir / "in", std::ios::binary) << input;
    for (const auto& [name, value] :
         {std::pair<std::string, std::string>{"{eval}", Quote(TARVIK_EVAL)},
          {"{in}", Quote(dir / "in")},
          {"{out}", Quote(dir / "out")},
          {"{err}", Quote(dir / "err")},
          {"{dir}", Quote(dir)}}) {
        // Every occurrence is replaced. The search resumes after the inserted value, so a value
        // that itself contains a placeholder is not expanded again.
        for (std::size_t at = command.find(name); at != std::string::npos;
             at = command.find(name, at + value.size())) {
            command.replace(at, name.size(), value);
        }
    }
    // The command reaches bash as one quoted word, so pipes, traps and PIPESTATUS work as bash
    // features whatever std::system's own shell is.
    const int raw = std::system(("bash -c " + Quote(command)).c_str());
    // A signal that ends tarvik-eval shows up through bash: the pipeline cases exit with
    // ${PIPESTATUS[1]}, which is 128 plus the signal number, 141 for SIGPIPE.
    ProcessRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(dir / "out"), Slurp(dir / "err")};
    fs::remove_all(dir);
    return run;
}

// Builds the text that replaces {args}: each argument quoted and preceded by a space. No arguments
// give an empty string, and the program then runs with none.
std::string Arguments(const std::vector<std::string>& arguments) {
    std::string text;
    for (const auto& argument : arguments) {
        text += " " + Quote(argument);
    }
    return text;
}

// The usual run: arguments, standard input from a file, both outputs to files.
constexpr const char* Plain = "{eval}{args} <{in} >{out} 2>{err}";

// One row of the parameterised test. Fields left out expect empty outputs and exit status 0, and
// run the Plain command.
struct Case {
    const char* name;
    std::vector<std::string> arguments = {};
    std::string input = "";
    std::string out = "";
    std::string err = ""; // a regular expression the whole of standard error matches
    int status = 0;
    // A command template. It must contain {args}, since AnswersAsDocumented replaces only its
    // first occurrence.
    const char* command = Plain;
};

// Lets gtest print the row's name when a parameter fails, instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Standard output is compared exactly and standard error as a regular expression, so dots,
// parentheses and brackets are escaped where they stand for themselves. Status 1 marks failed
// expressions; 2 marks bad usage or an I/O failure.
const Case Cases[] = {
    {.name = "UnitsByDefault",
     .arguments = {"9.81{m/sec^2}*2{sec} + 3{m/sec}", "2 * pi"},
     .out = "22.62 {M/(SEC)}\n6.28318530718 {NULL}\n"},
    {.name = "UnitsRefuseSumsOfDifferentUnits",
     .arguments = {"3{m}+2{sec}"},
     .out = "Error\n",
     .err = "Cannot add different units at .*\n",
     .status = 1},
    {.name = "NoUnitsAddsAnything",
     .arguments = {"--no-units", "3{m}+2{sec}", "2*pi"},
     .out = "5\n6.28318530718\n"},
    {.name = "UndefinedResultsPrintTheFailureValueAndFail",
     .arguments = {"1/0", "@LN(0)", "@arcsin(2)", "1+1"},
     .out = "1.7E308 {NULL}\n1.7E308 {NULL}\n1.7E308 {NULL}\n2 {NULL}\n",
     .err =
         "tarvik-eval: expression 1: the result of 1/0 is undefined or out of range\n"
         "tarvik-eval: expression 2: the result of @LN\\(0\\) is undefined or out of range\n"
         "tarvik-eval: expression 3: the result of @arcsin\\(2\\) is undefined or out of range\n",
     .status = 1},
    {.name = "ErrorsGoToStdoutAndTheirMessagesToStderr",
     .arguments = {"--no-units", "2.3.4", "1{m^x}", "--", "-2^2"},
     .out = "Error\nError\n4\n",
     .err = "tarvik-eval: expression 1: Syntax Err at 7:\\(2\\.3\\.4\\)\n"
            "tarvik-eval: expression 2: \"X\" is an invalid float\n",
     .status = 1},
    {.name = "ReadsStandardInputLineByLine",
     .arguments = {"--degrees", "--digits", "16", "--no-units"},
     .input = "@sin(30)\r\n1/3\n\n  # a comment\n\t\n@arctan(1)\n(\n",
     .out = "0.5\n0.3333333333333333\n\n\n\n45\nError\n",
     .err = "tarvik-eval: line 7: Unbalanced parens at 1:\\(\\(\\)\n",
     .status = 1},
    {.name = "ATabInsideAnExpressionIsTheEnginesToJudge",
     .input = "\t1\t+\t1\n",
     .out = "Error\n",
     .err = "tarvik-eval: line 1: Syntax Err.*\n",
     .status = 1},
    {.name = "MessagesNameTheLineTheyCameFrom",
     .input = "1+1\n3{m}+2{sec}\n# note\n1/0\n",
     .out = "2 {NULL}\nError\n\n1.7E308 {NULL}\n",
     .err = "tarvik-eval: line 2: Cannot add different units at 0:%00\n"
            "tarvik-eval: line 4: the result of 1/0 is undefined or out of range\n",
     .status = 1},
    {.name = "BlankAndCommentLinesAloneSucceed", .input = "\n# nothing\n   \n", .out = "\n\n\n"},
    {.name = "PutsTheVariableTextsInPlaceOfAAAndBB",
     .arguments = {"--aa", "3{m}", "--bb=2{m}", "2*aa + bb"},
     .out = "8 {M}\n"},
    {.name = "VersionNamesTheProgram", .arguments = {"--version"}, .out = "tarvik-eval 2.5\n"},
    {.name = "BadUsageFailsTheRun",
     .arguments = {"--digits", "20", "1"},
     .err = "tarvik-eval: --digits takes a number from 6 to 16.*\n",
     .status = 2},
    {.name = "AnUnknownOptionFailsTheRun",
     .arguments = {"--bogus"},
     .err = "tarvik-eval: unknown option.*\n",
     .status = 2},
    {.name = "ControlBytesInMessagesAreEscaped",
     .arguments = {"1\x1b[31m+\x01"},
     .out = "Error\n",
     .err = "Syntax Err at 3:\\(1\\\\x1b\\[31M\\+\\\\x01\\)\n",
     .status = 1},
    {.name = "ControlBytesInUnitNamesAreEscapedOnStdout",
     .arguments = {"1{a\x1b]0;pwned\x07"
                   "b}"},
     .out = "1 {A\\x1b]0;PWNED\\x07B}\n"},
    {.name = "AFullDiskFailsTheRun",
     .arguments = {"1+1"},
     .err = "tarvik-eval: cannot write the output: No space left on device\n",
     .status = 2,
     .command = "{eval}{args} <{in} >/dev/full 2>{err}"},
    {.name = "AClosedOutputFailsTheRun",
     .arguments = {"1+1"},
     .err = "tarvik-eval: cannot write the output: Bad file descriptor\n",
     .status = 2,
     .command = "{eval}{args} <{in} >&- 2>{err}"},
    {.name = "AFolderAsInputFailsTheRun",
     .err = "tarvik-eval: cannot read the input: Is a directory\n",
     .status = 2,
     .command = "{eval}{args} <{dir} >{out} 2>{err}"},
    {.name = "AReaderThatWentAwayStopsTheRun",
     .err = "tarvik-eval: cannot write the output: Broken pipe\n",
     .status = 2,
     .command = "trap '' PIPE; yes 1+1 2>/dev/null | {eval}{args} 2>{err} | head -c 1 >/dev/null; "
                "exit ${PIPESTATUS[1]}"},
    {.name = "AReaderThatWentAwayEndsItByTheSignalAsFiltersDo",
     .status = 141,
     .command = "trap - PIPE; yes 1+1 2>/dev/null | {eval}{args} 2>{err} | head -c 1 >/dev/null; "
                "exit ${PIPESTATUS[1]}"},
};

class TarvikEval : public ::testing::TestWithParam<Case> {};

TEST_P(TarvikEval, AnswersAsDocumented) {
    const Case& c = GetParam();
    std::string command = c.command;
    // 6 is the length of "{args}".
    command.replace(command.find("{args}"), 6, Arguments(c.arguments));
    const ProcessRun run = Shell(command, c.input);
    EXPECT_EQ(run.out, c.out);
    // regex_match must match the whole of standard error, so an empty pattern requires that
    // nothing at all was written there.
    EXPECT_TRUE(std::regex_match(run.err, std::regex(c.err))) << run.err;
    EXPECT_EQ(run.status, c.status);
}

// Each instance is named after its row, so the names must be unique and valid as test names.
INSTANTIATE_TEST_SUITE_P(Command, TarvikEval, ::testing::ValuesIn(Cases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TarvikEvalMessages, ALongMessageIsShortenedInTheMiddleOnStderrOnly) {
    // Six thousand digits between "1+" and a trailing "+(" make an unbalanced expression whose
    // full message would be over 6000 characters.
    const std::string expression = "1+" + std::string(6000, '2') + "+(";
    std::string command = Plain;
    const ProcessRun run =
        Shell(command.replace(command.find("{args}"), 6, Arguments({expression})));
    EXPECT_EQ(run.out, "Error\n");
    // Standard error stays under 4100 bytes while standard output still shows only Error. The
    // middle gives way to a marker, and both the start and the end of the expression survive.
    EXPECT_LT(run.err.size(), 4100U);
    EXPECT_TRUE(run.err.starts_with("Unbalanced parens at 1:(1+222")) << run.err.substr(0, 40);
    EXPECT_NE(run.err.find(" characters left out ...] "), std::string::npos);
    EXPECT_TRUE(run.err.ends_with("222+()\n")) << "the tail is kept";
}

// Keys reach the program only once its prompt is there: a slow start (a loaded machine, the
// sanitizers) would otherwise meet Ctrl-C before the program has taken it over. "script" runs the
// program through $SHELL; "exec" keeps that shell out of the terminal's foreground group, where
// dash (SHELL unset or /bin/sh) would be ended by the Ctrl-C meant for the program.
constexpr const char* AwaitPrompt =
    "await() { for i in $(seq 400); do [ \"$(grep -o '> ' {out} 2>/dev/null | wc -l)\" -ge $1 ] "
    "&& return; sleep 0.05; done; }; ";

// Keys are piped into script. Each "await N" waits until N prompts "> " are in the output file,
// with up to 400 checks 0.05 s apart. In the printf text, \r is Enter and \033[A is the up arrow.
TEST(TarvikEvalPrompt, EditsLinesKeepsHistoryAndTakesHelpAndQuit) {
    // A terminal of its own: "script" gives the program a pseudo-terminal.
    const ProcessRun run =
        Shell(std::string(AwaitPrompt) +
              "(await 1; printf '2*3\\r'; await 2; printf '\\033[A\\r'; await 3; "
              "printf 'help\\r'; await 4; printf ' quit\\r'; sleep 0.3) | "
              "script -qec \"exec {eval}\" /dev/null >{out} 2>{err}");
    EXPECT_EQ(run.status, 0);
    // Counts each occurrence of "6 {NULL}": one from typing 2*3 and one from recalling it.
    const auto answers = [&run] {
        std::size_t count = 0;
        for (std::size_t at = run.out.find("6 {NULL}"); at != std::string::npos;
             at = run.out.find("6 {NULL}", at + 1)) {
            ++count;
        }
        return count;
    };
    EXPECT_EQ(answers(), 2U) << "the up arrow brings back 2*3: " << run.out;
    EXPECT_NE(run.out.find("usage: tarvik-eval"), std::string::npos) << "help shows the usage";
    // With no Syntax Err in the output, "help" and " quit" (leading space included) were taken as
    // commands and not evaluated.
    EXPECT_EQ(run.out.find("Syntax Err"), std::string::npos) << "help and quit are no expressions";
}

TEST(TarvikEvalPrompt, CtrlCAbandonsTheLineAndCtrlDLeaves) {
    const ProcessRun run = Shell(std::string(AwaitPrompt) +
                                 "(await 1; printf '12+3'; sleep 0.3; printf '\\003'; await 2; "
                                 "printf '4*5\\r'; await 3; printf '\\004'; sleep 0.3) | "
                                 "script -qec \"exec {eval}\" /dev/null >{out} 2>{err}");
    EXPECT_EQ(run.status, 0) << "Ctrl-D on an empty line is the end of the session";
    EXPECT_EQ(run.out.find("15 {NULL}"), std::string::npos) << "the abandoned line: " << run.out;
    EXPECT_NE(run.out.find("20 {NULL}"), std::string::npos)
        << "the prompt after Ctrl-C: " << run.out;
}

// The options --help lists, as "--name".
std::set<std::string> HelpOptions(const std::string& help) {
    std::set<std::string> options;
    // Matches option names at the start of a line indented by two spaces. [a-z-]* stops at "=" or
    // a space, so "--digits N" gives "--digits".
    const std::regex option("\n  (--[a-z-]*)");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option);
         it != std::sregex_iterator(); ++it) {
        options.insert((*it)[1]);
    }
    return options;
}

TEST(TarvikEvalManual, TheManualPageListsTheOptionsOfHelpAndFormatsCleanly) {
    const ProcessRun help = Shell("{eval} --help >{out} 2>{err}");
    ASSERT_EQ(help.status, 0);
    // MANWIDTH fixes the width of the formatted page, so the indentation the regex below relies on
    // does not depend on a terminal. man -l formats the named file instead of searching for a
    // page.
    const ProcessRun page =
        Shell("MANWIDTH=100 man -l " + Quote(TARVIK_MANUAL) + " >{out} 2>{err}");
    EXPECT_EQ(page.status, 0);
    EXPECT_EQ(page.err, "") << "man reports no warning";
    std::set<std::string> manual;
    // In the formatted page, option names start seven spaces in.
    const std::regex option("\n {7}(--[a-z-]*)");
    for (auto it = std::sregex_iterator(page.out.begin(), page.out.end(), option);
         it != std::sregex_iterator(); ++it) {
        manual.insert((*it)[1]);
    }
    // The manual and --help must list the same set. The floor of eight stops an empty or misread
    // page from passing with two empty sets.
    EXPECT_EQ(manual, HelpOptions(help.out));
    EXPECT_GE(manual.size(), 8U);
}

} // namespace
