// tarvik-eval run as a separate process, as scripts use it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct ProcessRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Quote(const std::string& argument) {
    std::string quoted = "'";
    for (char c : argument) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

ProcessRun Eval(const std::vector<std::string>& arguments, const std::string& input = "") {
    const auto dir =
        std::filesystem::temp_directory_path() / ("tarvik-eval-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "in") << input;
    std::string command = Quote(TARVIK_EVAL);
    for (const auto& argument : arguments) {
        command += " " + Quote(argument);
    }
    command += " <" + Quote(dir / "in") + " >" + Quote(dir / "out") + " 2>" + Quote(dir / "err");
    const int raw = std::system(command.c_str());
    ProcessRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(dir / "out"), Slurp(dir / "err")};
    std::filesystem::remove_all(dir);
    return run;
}

TEST(TarvikEval, PrintsOneLinePerExpressionAndExitsZero) {
    const ProcessRun run = Eval({"--units", "9.81{m/sec^2}*2{sec} + 1{m/sec}", "1/0", "2 * pi"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "20.62 {M/(SEC)}\n1.7E308 {NULL}\n6.28318530718 {NULL}\n");
    EXPECT_EQ(run.err, "");
}

TEST(TarvikEval, SendsErrorToStdoutAndTheMessageToStderr) {
    const ProcessRun run = Eval({"2.3.4", "1{m^x}", "--", "-2^2"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Error\nError\n4\n");
    EXPECT_EQ(run.err, "Syntax Err at 7:(2.3.4)\n\"X\" is an invalid float\n");
}

TEST(TarvikEval, ReadsStandardInputLineByLineWithoutAPrompt) {
    const ProcessRun run = Eval({"--degrees", "--digits", "16"}, "@sin(30)\r\n1/3\n\n@arctan(1)\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "0.5\n0.3333333333333333\nError\n45\n");
    EXPECT_EQ(run.err, "Syntax Err at 2:()\n");
}

TEST(TarvikEval, PutsTheVariableTextsInPlaceOfAAAndBB) {
    const ProcessRun run = Eval({"--units", "--aa", "3{m}", "--bb=aa", "2*aa + bb"});
    EXPECT_EQ(run.status, 1) << "BB holds lower-case aa, which is not replaced again";
    EXPECT_EQ(run.out, "Error\n");
    EXPECT_EQ(run.err, "Syntax Err at 9:(2*3{M}+AA)\n");
    EXPECT_EQ(Eval({"--aa", "3{m}", "--bb", "2", "2*aa+bb"}).out, "8\n");
}

TEST(TarvikEval, RefusesBadUsageWithStatusTwo) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--digits", "20", "1"}, {"--bogus"}, {"-2"}}) {
        const ProcessRun run = Eval(arguments);
        EXPECT_EQ(run.status, 2) << arguments.front();
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("tarvik-eval: ")) << run.err;
    }
}

TEST(TarvikEval, HelpDescribesTheUsage) {
    const ProcessRun run = Eval({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("usage: tarvik-eval [--units] [--degrees] [--digits N]"),
              std::string::npos);
}

} // namespace
