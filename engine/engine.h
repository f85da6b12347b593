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

// What one evaluation gave.
struct Evaluation {
    // The run's value and units: the value itself, or FailureValue and no units when an
    // operation failed. False when the evaluation stopped before its run: then nothing is to be
    // written.
    bool ran = false;
    Extended value = 0;
    UnitVector units;
    bool undefined = false; // ran, and the value is FailureValue (outside a domain, an overflow)
    std::optional<ErrorReport> report;
    // A unit exponent that is not a number ends the evaluation with this message and no report.
    std::optional<std::string> invalidFloat;

    bool Succeeded() const { return !report && !invalidFloat; }
};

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

    // The settings are read at every evaluation, as they stand then.
    explicit Engine(const EngineSettings& settings);

    Evaluation Evaluate(std::string_view expression);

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

    const EngineSettings& settings_;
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
