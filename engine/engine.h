#pragma once

#include "engine/expression_text.h"
#include "engine/extended.h"
#include "engine/operation.h"
#include "engine/operation_run.h"
#include "engine/recording.h"
#include "engine/settings.h"
#include "engine/unit_vector.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvik {

// Why an evaluation stopped: the message, the position it names and the working text as the
// engine had rewritten it at that moment.
struct ErrorReport {
    std::string message;
    int position = 0;
    std::string workingText;

    // "Syntax Err at 7:(2.3.4)"
    std::string Text() const;
};

// What one evaluation gives: exactly one of four outcomes.
namespace evaluation {
// The run's value and its units.
struct Value {
    Extended value = 0;
    UnitVector units;
};
// The run failed silently (outside a function's domain, beyond the range): FailureValue, no units.
struct Undefined {};
// A reported error. Where the run had begun (an error of the unit rules) it left FailureValue as
// the evaluation's value; an error found while reading left no value at all.
struct Refused {
    ErrorReport report;
    bool ran = false;
};
// A unit exponent that is not a number: the evaluation ends with this message and no report.
struct InvalidExponent {
    std::string message;
};
} // namespace evaluation

using Evaluation = std::variant<evaluation::Value, evaluation::Undefined, evaluation::Refused,
                                evaluation::InvalidExponent>;

// A value or an undefined result: the evaluation ran to its end.
inline bool Succeeded(const Evaluation& outcome) {
    return std::holds_alternative<evaluation::Value>(outcome) ||
           std::holds_alternative<evaluation::Undefined>(outcome);
}

// The expression engine. An evaluation rewrites the working text in place, recording each
// operator, unary minus and function call in the OperationTable and replacing its text by a
// three-character %-reference; then it runs the operations in order into the ResultTable.
// Positions are 1-based indexes into the working text. The tables can be read after an
// evaluation, for diagnostics.
class Engine {
  public:
    // Room reserved at construction: enough for everyday expressions and small enough to come
    // from the heap rather than a mapping of its own, which a one-expression process pays for.
    static constexpr std::size_t InitialTableRoom = 32;

    Engine();

    // The settings hold for this evaluation; the engine keeps none of its own.
    Evaluation Evaluate(std::string_view expression, const EngineSettings& settings);

    const std::string& WorkingText() const { return text_.Text(); }
    const std::vector<Operation>& OperationTable() const { return recording_.OperationTable(); }
    const std::vector<ResultEntry>& ResultTable() const { return run_.ResultTable(); }
    int OperationCount() const { return recording_.OperationCount(); }
    const Operand& SoleOperand() const { return soleOperand_; }
    // Set by a reported error, cleared when the next evaluation starts.
    bool ErrorFlag() const { return report_.has_value(); }

  private:
    // scanner.cpp
    void NormaliseExpression(std::string_view expression);
    struct SpelledOut {
        int quotes = 0;
        int parenBalance = 0; // opened minus closed
        std::size_t firstPercent = std::string::npos;
    };
    static SpelledOut SpellOut(std::string_view expression, bool dropLabels, std::string& out);
    int ReadOperand(int start, Operand& operand);
    int ReadLiteral(int start, int numberEnd, Operand& operand);

    // reduction.cpp
    int ReduceGroup(int position, Operand& operand);
    int ReduceGroupContents(int position, Operand& operand);
    int ReduceLevel(int start, int level, Operand& last);
    bool RecordOperation(OpCode opcode, const Operand& a, const Operand& b);

    // engine.cpp
    void ReportError(std::string_view message, int position);
    // Reading or reducing stops at a reported error or an exponent that is not a number.
    bool Stopped() const { return report_.has_value() || invalidFloat_.has_value(); }

    ExpressionText text_;
    Recording recording_{InitialTableRoom};
    OperationRun run_{InitialTableRoom};
    Operand soleOperand_;
    std::optional<ErrorReport> report_;
    std::optional<std::string> invalidFloat_;
};

} // namespace tarvik
