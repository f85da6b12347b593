// Runs programs in turn and measures each run's whole wall time, from the spawn to the
// collected exit. One long-lived timer starts every run, the way a shell does: a launcher that
// is itself new, or an interpreter's own work, would be counted against the programs compared.
// Standard output and error go to /dev/null.
//
// usage: process-timer ROUNDS WARMUP -- STDIN PROGRAM [ARGS...] [-- STDIN PROGRAM [ARGS...]]...
// Each round runs every command once, in the order given and in the reverse order in every other
// round: a program started just after a heavier one finds colder caches, and no command should
// always be the one that follows. The warm-up rounds are not reported. Prints one line per round:
// the milliseconds of each command in the order given, separated by blanks.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Command {
    const char* stdinPath;
    std::vector<char*> argv; // null-terminated
};

// Milliseconds of one run, or a negative number when it did not end with status 0.
double TimeRun(const Command& command) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, command.stdinPath, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed =
        posix_spawnp(&child, command.argv[0], &actions, nullptr, command.argv.data(), environ);
    int status = 0;
    if (failed == 0) {
        waitpid(child, &status, 0);
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    posix_spawn_file_actions_destroy(&actions);
    const bool succeeded = failed == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return succeeded ? elapsed.count() : -1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<Command> commands;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0 && i + 2 < argc) {
            commands.push_back({argv[i + 1], {}});
            i += 1;
        } else if (!commands.empty()) {
            commands.back().argv.push_back(argv[i]);
        }
    }
    if (argc < 4 || commands.empty() || std::strcmp(argv[3], "--") != 0) {
        std::fprintf(stderr, "usage: process-timer ROUNDS WARMUP -- STDIN PROGRAM [ARGS...] "
                             "[-- STDIN PROGRAM [ARGS...]]...\n");
        return 2;
    }
    for (Command& command : commands) {
        command.argv.push_back(nullptr);
    }

    const int rounds = std::atoi(argv[1]);
    const int warmUp = std::atoi(argv[2]);
    std::vector<double> milliseconds(commands.size());
    for (int round = -warmUp; round < rounds; ++round) {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const std::size_t c = round % 2 == 0 ? i : commands.size() - 1 - i;
            milliseconds[c] = TimeRun(commands[c]);
            if (milliseconds[c] < 0) {
                std::fprintf(stderr, "process-timer: %s did not end with status 0\n",
                             commands[c].argv[0]);
                return 1;
            }
        }
        for (std::size_t c = 0; round >= 0 && c < commands.size(); ++c) {
            std::printf(c + 1 < commands.size() ? "%.3f " : "%.3f\n", milliseconds[c]);
        }
    }
    return 0;
}
