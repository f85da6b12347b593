#include "cli/line_input.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

#ifdef TARVIK_LINE_EDITOR
#include <editline/readline.h>
#endif

namespace tarvik {

namespace {

#ifdef TARVIK_LINE_EDITOR
volatile std::sig_atomic_t interrupted = 0;

// Without SA_RESTART the editor's read returns, and readline gives up the line.
void OnInterrupt(int /*signal*/) {
    interrupted = 1;
}

struct sigaction InterruptHandler() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    return action;
}
#endif

// One reader, no other thread: the stream's lock would only cost time on every byte.
int ReadByte() {
#ifdef _WIN32
    return _getc_nolock(stdin);
#else
    return getc_unlocked(stdin);
#endif
}

} // namespace

LineInput::LineInput(bool interactive) : interactive_(interactive) {
#ifdef TARVIK_LINE_EDITOR
    if (interactive_) {
        rl_readline_name = "tarvik-eval";
        using_history();
        rl_bind_key('\t', rl_insert); // expressions name no files: a tab is just a blank
        const struct sigaction action = InterruptHandler();
        sigaction(SIGINT, &action, &previousInterrupt_);
    }
#endif
}

LineInput::~LineInput() {
#ifdef TARVIK_LINE_EDITOR
    if (interactive_) {
        sigaction(SIGINT, &previousInterrupt_, nullptr);
        clear_history();
    }
#endif
}

std::optional<std::string> LineInput::Next(const char* prompt) {
#ifdef TARVIK_LINE_EDITOR
    if (interactive_) {
        interrupted = 0;
        char* read = readline(prompt);
        while (read == nullptr && interrupted != 0) {
            std::fputs("\n", stdout); // the abandoned line stays in view, as in a shell
            interrupted = 0;
            read = readline(prompt);
        }
        if (read == nullptr) {
            return std::nullopt;
        }
        std::string line(read);
        std::free(read);
        if (!line.empty()) {
            add_history(line.c_str());
        }
        return line;
    }
#else
    if (interactive_) {
        std::fputs(prompt, stdout);
        std::fflush(stdout);
    }
#endif
    std::string line;
    int c = 0;
    while ((c = ReadByte()) != EOF && c != '\n') {
        line += static_cast<char>(c);
    }
    if (std::ferror(stdin) != 0) {
        error_ = errno != 0 ? errno : EIO;
        return std::nullopt;
    }
    if (c == EOF && line.empty()) {
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

} // namespace tarvik
