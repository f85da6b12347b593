/*
 * Evaluates expressions given as arguments or read from standard input, one answer line each,
 * through the calculator model. Run parses the options, sets the model's units, angle, digits and
 * AA and BB texts, then answers each argument or hands over to ReadStandardInput. Answer passes
 * one expression through InputEdited and then Calculate, writes the result and its units, and
 * sends messages to stderr named by a Source. Output checks every write and stops the run after
 * the first failure; main closes stdout last, so a late write error still makes the status 2.
 */
#include "calculator/model/calculator_model.h"
#include "cli/line_input.h"
#include "cli/message_text.h"
#include "cli/options.h"
#include "engine/unit_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <io.h>
// With these names mapped, the terminal check below reads the same on every system.
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace {

constexpr const char* Usage =
    R"(usage: tarvik-eval [--units | --no-units] [--degrees] [--digits N] [--aa TEXT] [--bb TEXT]
                   [--] [EXPRESSION ...]

Evaluates each EXPRESSION and prints its value and units, one line each; with no EXPRESSION it
reads expressions from standard input, one per line.

  --units      use units (the default): show the result's units, refuse sums of different units
  --no-units   ignore units: values only, sums of any units allowed
  --degrees    trigonometric functions take and give degrees (default radians)
  --digits N   significant digits of the value, 6 to 16 (default 12)
  --aa TEXT    text put in place of AA in an expression (likewise --bb for BB)
  --           end of options; an expression may then begin with "-"
  --help       this text
  --version    the program's name and version

Expressions (letter case and blanks do not matter):
  numbers      2  1.5E-3  .5  PI; no sign in front of a number except first in a group: -2, 2*(-3)
  units        a number followed by its units in braces: 9.81{m/sec^2}  1.2{kg*m^2/sec^2}
               8.31446262{joule/(gmol*TdegK)}  6.02214076E+23{gmol^(-1.0)}  1{NULL}
  operators    ^ binds tightest, then * and /, then + and -; each level left to right
  unit rules   * and / combine units, ^ needs a unit-free exponent, + and - need equal units
  functions    @LN( @LOG10( @EXP( @SIN( @COS( @TAN( @ARCTAN( @ARCSIN( @ARCCOS( @SINH(
               @COSH( @ROUND( @SQRT( @TDEGFTOTDEGC( @TDEGCTOTDEGF( @TDEGCTOTDEGK(
               @TDEGFTOTDEGK( @TDEGKTOTDEGC(
  comments     text in double quotes is ignored: 4046.856{"hectare" m^2}
  names        PI, AA and BB only on their own: not in braces or comments, not joined to a
               letter, digit or "." (2*pi and 2*aa, not 2pi or 2aa; {pint} is a unit)

Standard input: a blank line, or one whose first non-blank character is "#", gives an empty
output line. At the prompt, "help" shows this text; Ctrl-C abandons the line being typed; "quit",
"exit" or Ctrl-D on an empty line ends the session.

An error prints "Error" and its message on standard error. An undefined or overflowing result
(1/0, @LN(0)) prints 1.7E308, as the calculator window shows it, and says so on standard error.
Read from a file or pipe, each message names its line ("tarvik-eval: line 3: ..."); of several
EXPRESSIONs, its position ("tarvik-eval: expression 2: ..."). Control characters in the output
and the messages are written as \xHH.

When the reader of the output goes away (a closed pipe), tarvik-eval ends at once by SIGPIPE,
as other filters do (status 141 in a shell); where SIGPIPE is ignored, and on Windows, it says so
and exits with 2.

Exit status: 0 every expression gave a value; 1 at least one gave Error or an undefined result;
2 the run failed (bad usage, unreadable input, unwritable output).
)";

constexpr const char* Version = "tarvik-eval 2.5\n";

// A line on stderr, made safe to print.
void WriteError(std::string_view text) {
    const std::string line = tarvik::PrintableMessage(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// tarvik-eval's own messages, as against the calculator's.
void Complain(std::string_view text) {
    WriteError("tarvik-eval: " + std::string(text));
}

// Standard output, every write checked: once a write fails nothing more is written or read.
class Output {
  public:
    bool Write(std::string_view text) {
        // A short write or an error flag on the stream marks the output failed; later writes are
        // skipped, and because Fail is reached only while not yet failed, at most one complaint is
        // printed.
        if (!failed_ && (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
                         std::ferror(stdout) != 0)) {
            Fail(errno);
        }
        return !failed_;
    }
    bool Flush() {
        if (!failed_ && std::fflush(stdout) != 0) {
            Fail(errno);
        }
        return !failed_;
    }
    // The last buffered bytes reach the file only here.
    bool Close() {
        // fclose runs only when the flush succeeded.
        if (!failed_ && (std::fflush(stdout) != 0 || std::fclose(stdout) != 0)) {
            Fail(errno);
        }
        return !failed_;
    }
    bool Failed() const { return failed_; }

  private:
    void Fail(int error) {
        failed_ = true;
        // errno can be 0 after a short write, so the message falls back to "write error".
        Complain(std::string("cannot write the output: ") +
                 (error != 0 ? std::strerror(error) : "write error"));
    }
    bool failed_ = false;
};

// Where an expression came from, when a run reads several that its messages must tell apart:
// "line" 3 of a file, "expression" 2 of the arguments; no kind at the prompt or for one alone.
struct Source {
    const char* kind = nullptr;
    std::size_t number = 0;

    // "line 3: ", made only when there is a message to write.
    std::string Prefix() const {
        return kind == nullptr ? "" : std::string(kind) + " " + std::to_string(number) + ": ";
    }
};

// A message about one expression, named by its source.
void WriteAbout(const Source& source, std::string_view message) {
    if (source.kind == nullptr) {
        WriteError(message);
    } else {
        Complain(source.Prefix() + std::string(message));
    }
}

// One answer line on stdout; the engine's messages go to stderr, a reported error's before its
// Error line, an invalid exponent's after it. True when the expression gave a defined value.
bool Answer(tarvik::CalculatorModel& model, std::string_view expression, const Source& source,
            Output& out, std::string& line) {
    using tarvik::Calculated;
    model.InputEdited(expression);
    const tarvik::Display& shown = model.Calculate();
    // Undefined counts as a value for printing units (1/0 shows 1.7E308 and its units) but not for
    // the return, so it still makes the exit status 1.
    const bool gaveValue =
        shown.calculated == Calculated::Value || shown.calculated == Calculated::Undefined;
    if (shown.calculated == Calculated::Refused) {
        WriteAbout(source, *shown.message);
    }
    line.clear();
    // A bad exponent prints the word Error in place of whatever the result holds.
    tarvik::AppendPrintable(line,
                            shown.calculated == Calculated::BadExponent ? "Error" : shown.result);
    if (gaveValue && shown.settings.UseUnits) {
        line += ' ';
        tarvik::AppendPrintable(line, shown.units);
    }
    line += '\n';
    out.Write(line);
    if (shown.calculated == Calculated::BadExponent) {
        WriteAbout(source, *shown.message);
    }
    if (shown.calculated == Calculated::Undefined) {
        Complain(source.Prefix() + "the result of " + std::string(expression) +
                 " is undefined or out of range");
    }
    return shown.calculated == Calculated::Value;
}

enum Status { AllGaveValues = 0, SomeFailed = 1, RunFailed = 2 };

Status ReadStandardInput(tarvik::CalculatorModel& model, Output& out) {
    // At a terminal come the greeting, the prompt, a flush before each read and the help, quit and
    // exit words; a file or pipe gets none of these, and its blank and comment lines are echoed as
    // empty lines.
    const bool interactive = isatty(fileno(stdin)) != 0;
    if (interactive && !out.Write("Tarvik 2.5: type an expression and press Enter; \"help\" "
                                  "explains the language, \"quit\" ends.\n")) {
        return RunFailed;
    }
    tarvik::LineInput input(interactive);
    bool allSucceeded = true;
    std::string answer;
    // number counts every line read, blank and comment lines too, so a message's "line N" is the
    // input's own line number.
    for (std::size_t number = 1; !out.Failed(); ++number) {
        // The prompt and the previous answer must reach the terminal before the read waits.
        if (interactive && !out.Flush()) {
            break;
        }
        const auto line = input.Next("> ");
        if (!line) {
            break;
        }
        const std::string_view words = tarvik::TrimBlanks(*line);
        // quit and exit end the session only at a terminal; from a file they are evaluated like
        // any other expression.
        if (interactive && (words == "quit" || words == "exit")) {
            return allSucceeded ? AllGaveValues : SomeFailed;
        }
        if (interactive && words == "help") {
            out.Write(Usage);
        } else if (words.empty() || words.front() == '#') {
            if (!interactive) {
                out.Write("\n"); // output lines stay aligned with input lines
            }
        } else {
            // At the prompt the line in question is the one just typed.
            const Source source{interactive ? nullptr : "line", number};
            // Answer is called first, so every expression is evaluated even after one has failed.
            allSucceeded = Answer(model, *line, source, out, answer) && allSucceeded;
        }
    }
    // A read error makes the run fail whatever the answers gave.
    if (input.Failed()) {
        Complain(std::string("cannot read the input: ") + std::strerror(input.Error()));
        return RunFailed;
    }
    if (interactive) {
        // After Ctrl-D or the end of input, this ends the prompt's line.
        out.Write("\n");
    }
    // An output failure at any point makes the whole run fail, even when every expression gave a
    // value.
    return out.Failed() ? RunFailed : allSucceeded ? AllGaveValues : SomeFailed;
}

Status Run(int argc, char** argv, Output& out) {
    const auto parsed = tarvik::ParseEvalOptions({argv + 1, argv + argc});
    if (!parsed.options) {
        Complain(parsed.error + " (tarvik-eval --help shows the usage)");
        return RunFailed;
    }
    const tarvik::EvalOptions& options = *parsed.options;
    // Help wins over version when both are given; neither touches the model.
    if (options.help || options.version) {
        out.Write(options.help ? Usage : Version);
        return out.Failed() ? RunFailed : AllGaveValues;
    }

    tarvik::CalculatorModel model;
    // The options set the model as the window's controls would: units, angle, digits, then the AA
    // and BB field texts.
    model.UseUnitsToggled(options.settings.UseUnits);
    model.AngleChosen(options.settings.angleMode);
    model.DigitsChanged(options.digits);
    model.FieldEdited(tarvik::TextField::AA, options.aaText);
    model.FieldEdited(tarvik::TextField::BB, options.bbText);
    if (options.expressions.empty()) {
        return ReadStandardInput(model, out);
    }
    bool allSucceeded = true;
    std::string answer;
    const std::size_t count = options.expressions.size();
    for (std::size_t i = 0; i < count; ++i) {
        // One expression alone gets no position in its messages; of several, each names its
        // 1-based position, as in "expression 2: ".
        const Source source{count > 1 ? "expression" : nullptr, i + 1};
        allSucceeded = Answer(model, options.expressions[i], source, out, answer) && allSucceeded;
        // A failed write ends the run at once, and later expressions are left unanswered.
        if (out.Failed()) {
            return RunFailed;
        }
    }
    return allSucceeded ? AllGaveValues : SomeFailed;
}

} // namespace

// Plain stdio, no iostreams: a process that answers one expression is mostly its start-up.
int main(int argc, char** argv) {
    Output out;
    const Status status = Run(argc, argv, out);
    // Closing stdout flushes the last buffered answers; if that fails, the status becomes 2
    // whatever the expressions gave.
    return out.Close() ? status : RunFailed;
}
