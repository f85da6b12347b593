#include "calculator_model.h"
#include "options.h"
#include "unit_text.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr const char* Usage =
    R"(usage: tarvik-eval [--units] [--degrees] [--digits N] [--aa TEXT] [--bb TEXT]
                   [--] [EXPRESSION ...]

Evaluates each EXPRESSION and prints its value, one line each; with no EXPRESSION it reads
expressions from standard input, one per line.

  --units      use units: show the result's units and refuse sums of different units
  --degrees    trigonometric functions take and give degrees (default radians)
  --digits N   significant digits of the value, 6 to 16 (default 12)
  --aa TEXT    text put in place of every AA in an expression (likewise --bb for BB)
  --           end of options; an expression may then begin with "-"
  --help       this text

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

An undefined or overflowing result (1/0, @LN(0)) shows as 1.7E308. A reported error prints
"Error" and its message on standard error.

Exit status: 0 every expression gave a value, 1 some gave Error, 2 bad usage.
)";

void Write(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

void WriteLine(std::FILE* stream, std::string_view text) {
    Write(stream, text);
    Write(stream, "\n");
}

// One answer line on stdout, written at once; the engine's messages go to stderr as they are
// reported, an invalid exponent's after its Error line.
bool Answer(tarvik::CalculatorModel& model, std::string_view expression,
            const tarvik::EvalOptions& options, std::string& line) {
    try {
        const auto outcome =
            model.Calculate(expression, options.aaText, options.bbText, options.digits);
        line = outcome.resultText;
        if (outcome.succeeded && model.settings.UseUnits) {
            line += ' ';
            line += outcome.unitsText;
        }
        line += '\n';
        Write(stdout, line);
        return outcome.succeeded;
    } catch (const tarvik::InvalidFloat& error) {
        Write(stdout, "Error\n");
        WriteLine(stderr, error.what());
        return false;
    }
}

} // namespace

// Plain stdio, no iostreams: a process that answers one expression is mostly its start-up.
int main(int argc, char** argv) {
    const auto parsed = tarvik::ParseEvalOptions({argv + 1, argv + argc});
    if (!parsed.options) {
        WriteLine(stderr, "tarvik-eval: " + parsed.error);
        return 2;
    }
    const tarvik::EvalOptions& options = *parsed.options;
    if (options.help) {
        Write(stdout, Usage);
        return 0;
    }

    tarvik::CalculatorModel model([](const std::string& message) { WriteLine(stderr, message); });
    model.settings = options.settings;

    bool allSucceeded = true;
    std::string answer;
    if (!options.expressions.empty()) {
        for (const std::string& expression : options.expressions) {
            allSucceeded = Answer(model, expression, options, answer) && allSucceeded;
        }
        return allSucceeded ? 0 : 1;
    }

    const bool interactive = isatty(STDIN_FILENO) != 0;
    if (interactive) {
        Write(stdout, "Tarvik 2.5: type an expression and press Enter, Ctrl-D to end; "
                      "tarvik-eval --help explains the language.\n");
    }
    char* buffer = nullptr;
    std::size_t capacity = 0;
    while (true) {
        if (interactive) {
            Write(stdout, "> ");
            std::fflush(stdout);
        }
        const ssize_t read = getline(&buffer, &capacity, stdin);
        if (read < 0) {
            break;
        }
        std::string_view line(buffer, static_cast<std::size_t>(read));
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.remove_suffix(1);
        }
        allSucceeded = Answer(model, line, options, answer) && allSucceeded;
        if (interactive) {
            std::fflush(stdout);
        }
    }
    std::free(buffer);
    if (interactive) {
        Write(stdout, "\n");
    }
    return allSucceeded ? 0 : 1;
}
