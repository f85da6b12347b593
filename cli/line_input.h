#pragma once

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

namespace tarvik {

// Lines of standard input without their line ends. At a terminal on a system with a line editor,
// the prompt has line editing and the session's history on the arrow keys, and Ctrl-C abandons
// the line being typed for a fresh prompt instead of ending the program.
class LineInput {
  public:
    explicit LineInput(bool interactive);
    ~LineInput();
    LineInput(const LineInput&) = delete;
    LineInput& operator=(const LineInput&) = delete;

    // The next line; nothing at the end of the input or after a read error (then Failed()).
    std::optional<std::string> Next(const char* prompt);
    bool Failed() const { return error_ != 0; }
    int Error() const { return error_; } // errno of the failed read

  private:
    bool interactive_;
    int error_ = 0;
#ifdef TARVIK_LINE_EDITOR
    struct sigaction previousInterrupt_ {};
#endif
};

} // namespace tarvik
