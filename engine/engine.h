#pragma once

#include "engine/extended.h"
#include "engine/operation.h"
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

char EncodeRefDigit(int digit);
int DecodeRefDigit(char c);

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

// The expression engine. An evaluation rewrites WorkingText in place, recording each operator,
// unary minus and function call in the OperationTable and replacing its text by a three-character
// %-reference; then it runs the operations in order into the ResultTable. Positions are 1-based
// indexes into WorkingText. The tables can be read after an evaluation, for diagnostics.
class Engine {
  public:
    // A %-reference names one of 256 entries; an evaluation records at most 255 operations.
    static constexpr int MaxOperations = 255;
    // Groups and function calls open inside each other, the outermost included: each level is
    // a few stack frames, and a fixed stack must not run out whatever the input.
    static constexpr int MaxNesting = 128;
    // Room reserved at construction: enough for everyday expressions and small enough to come
    // from the heap rather than a mapping of its own, which a one-expression process pays for.
    static constexpr std::size_t InitialTableRoom = 32;

    Engine();

    // The settings hold for this evaluation; the engine keeps none of its own.
    Evaluation Evaluate(std::string_view expression, const EngineSettings& settings);

    const std::string& WorkingText() const { return workingText_; }
    const std::vector<Operation>& OperationTable() const { return operationTable_; }
    const std::vector<ResultEntry>& ResultTable() const { return resultTable_; }
    int OperationCount() const { return operationCount_; }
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
    char At(int position) const;
    void ReplaceText(int first, int last, std::string_view replacement);
    int ReadOperand(int start, Operand& operand);
    int ReadLiteral(int start, int numberEnd, Operand& operand);
    std::string NewReference();
    void MakeReference(Operand& operand) const;

    // reduction.cpp
    int ReduceGroup(int position, Operand& operand);
    int ReduceGroupContents(int position, Operand& operand);
    int ReduceLevel(int start, int level, Operand& last);
    bool RecordOperation(OpCode opcode, const Operand& a, const Operand& b);

    // operations.cpp and functions.cpp
    Extended OperandValue(const Operand& operand) const;
    const UnitVector& OperandUnits(const Operand& operand) const;
    bool RunOperation(const Operation& operation);
    bool RunArithmetic(const Operation& operation, ResultEntry& result);
    bool RunFunction(const Operation& operation, ResultEntry& result);
    bool Fail(std::string_view message);

    // engine.cpp
    void ReportError(std::string_view message, int position);
    // Reading or reducing stops at a reported error or an exponent that is not a number.
    bool Stopped() const { return report_.has_value() || invalidFloat_.has_value(); }

    EngineSettings settings_; // those of the evaluation under way
    std::string workingText_;
    // Entries come into being as evaluations first use them and are kept (and overwritten)
    // after; a longer expression than any before grows the tables once.
    std::vector<Operation> operationTable_;
    std::vector<ResultEntry> resultTable_;
    std::uint8_t operationCount_ = 0;
    std::uint8_t referenceCounter_ = 0;
    Operand soleOperand_;
    std::optional<ErrorReport> report_;
    std::optional<std::string> invalidFloat_;
    int nesting_ = 0;

    // Literals read lately, by their text: reading one is pure, so the result can be reused.
    struct CachedLiteral {
        std::string text;
        Operand operand;
    };
    std::array<CachedLiteral, 8> literalCache_{};
    std::size_t nextCacheSlot_ = 0;
};

} // namespace tarvik
