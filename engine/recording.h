#pragma once

#include "engine/operation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvik {

// A %-reference digit: 0-9, then J-O for 10 to 15.
char EncodeRefDigit(int digit);
int DecodeRefDigit(char c);

// The operations one evaluation records, in the order they will run, with the references to
// their results and the depth of the groups open while they are read.
class Recording {
  public:
    // A %-reference names one of 256 entries; an evaluation records at most 255 operations.
    static constexpr int MaxOperations = 255;
    // Groups and function calls open inside each other, the outermost included: each level is
    // a few stack frames, and a fixed stack must not run out whatever the input.
    static constexpr int MaxNesting = 128;

    explicit Recording(std::size_t room);

    // A new evaluation: no operation recorded, the first reference 0.
    void Start();
    // False when the table is full.
    bool RecordOperation(OpCode opcode, const Operand& a, const Operand& b);
    // The reference text of the operation just recorded, which writes its result there.
    std::string NewReference();
    // Lets the operand stand for the result of the operation just recorded.
    void MakeReference(Operand& operand) const;

    // A group opens; false when that would nest too deep.
    bool Open();
    void Close() { --nesting_; }

    // Entries come into being as evaluations first use them and are kept (and overwritten)
    // after; a longer expression than any before grows the table once.
    const std::vector<Operation>& OperationTable() const { return operationTable_; }
    int OperationCount() const { return operationCount_; }

  private:
    std::vector<Operation> operationTable_;
    std::uint8_t operationCount_ = 0;
    std::uint8_t referenceCounter_ = 0;
    int nesting_ = 0;
};

} // namespace tarvik
