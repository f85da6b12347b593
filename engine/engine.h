#pragma once

#include "extended.h"
#include "operation.h"
#include "settings.h"
#include "unit_vector.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik {

// Receives each composed error text: "Syntax Err at 7:(2.3.4)".
using ErrorReporter = std::function<void(const std::string&)>;

char EncodeRefDigit(int digit);
int DecodeRefDigit(char c);

// All state of the expression engine. An evaluation rewrites WorkingText in place, recording
// each operator, unary minus and function call in the OperationTable and replacing its text by a
// three-character %-reference; then it runs the operations in order into the ResultTable.
// Positions are 1-based indexes into WorkingText.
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

    Engine(const EngineSettings& settings, ErrorReporter reporter);

    // On an error reported before the run, value and units are left as they were.
    // Throws InvalidFloat for a unit exponent that is not a number. The expression must not be a
    // view of WorkingText, which the evaluation rewrites.
    void Evaluate(std::string_view expression, Extended& value, UnitVector& units);

    void NormaliseExpression(std::string_view expression);
    int ReadOperand(int start, Operand& operand);
    int ReduceGroup(int position, Operand& operand);
    int ReduceLevel(int start, int level, Operand& last);
    std::string NewReference();
    void MakeReference(Operand& operand) const;
    bool MatchKeyword(int position, std::string_view keyword) const;
    void ReportError(std::string_view message, int position);

    Extended OperandValue(const Operand& operand) const;
    const UnitVector& OperandUnits(const Operand& operand) const;

    std::string WorkingText;
    // Entries come into being as evaluations first use them and are kept (and overwritten)
    // after; a longer expression than any before grows the tables once.
    std::vector<Operation> OperationTable;
    std::vector<ResultEntry> ResultTable;
    std::uint8_t OperationCount = 0;
    std::uint8_t ReferenceCounter = 0;
    Operand SoleOperand;
    bool ErrorFlag = false;
    // The last evaluation ran but its value is FailureValue: outside a domain, or an overflow.
    bool ResultUndefined = false;

  private:
    char At(int position) const;
    int ReduceGroupContents(int position, Operand& operand);
    int ReadLiteral(int start, int numberEnd, Operand& operand);
    struct SpelledOut {
        int quotes = 0;
        int parenBalance = 0; // opened minus closed
        std::size_t firstPercent = std::string::npos;
    };
    static SpelledOut SpellOut(std::string_view expression, bool dropLabels, std::string& out);
    bool RecordOperation(OpCode opcode, const Operand& a, const Operand& b);
    void ReplaceText(int first, int last, std::string_view replacement);
    bool RunOperation(const Operation& operation);
    bool RunArithmetic(const Operation& operation, ResultEntry& result);
    bool RunFunction(const Operation& operation, ResultEntry& result);
    bool Fail(std::string_view message);

    const EngineSettings& settings_;
    ErrorReporter reporter_;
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
