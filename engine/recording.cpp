/*
 * Builds the operation table for one evaluation. RecordOperation appends an operation.
 * NewReference then gives it the next result index and the %-text that stands for it.
 * MakeReference points an operand at that same result. Open and Close bound the nesting depth.
 */
#include "engine/recording.h"

namespace tarvik {

// Digits above 9 map to letters past '@', so 10 becomes 'J'; DecodeRefDigit reverses this.
char EncodeRefDigit(int digit) {
    return static_cast<char>(digit <= 9 ? 48 + digit : 64 + digit);
}

int DecodeRefDigit(char c) {
    const int code = static_cast<unsigned char>(c);
    return code <= 57 ? code - 48 : code - 64;
}

Recording::Recording(std::size_t room) {
    operationTable_.reserve(room);
}

void Recording::Start() {
    operationCount_ = 0;
    referenceCounter_ = 0;
}

bool Recording::RecordOperation(OpCode opcode, const Operand& a, const Operand& b) {
    if (operationCount_ >= MaxOperations) {
        return false;
    }
    if (operationTable_.size() <= operationCount_) {
        operationTable_.emplace_back();
    }
    Operation& operation = operationTable_[operationCount_];
    operation.opcode = opcode;
    operation.a = a;
    operation.b = b;
    ++operationCount_;
    return true;
}

std::string Recording::NewReference() {
    const int n = referenceCounter_;
    // Requires an operation already recorded, because it tags the last one with the reference
    // number.
    operationTable_[operationCount_ - 1U].resultIndex = static_cast<std::uint16_t>(n);
    referenceCounter_ = static_cast<std::uint8_t>(n + 1);
    // The low digit comes first, so reference 26 is written %J1.
    return {'%', EncodeRefDigit(n % 16), EncodeRefDigit(n / 16)};
}

void Recording::MakeReference(Operand& operand) const {
    operand.kind = OperandKind::Reference;
    // This reads counter - 1, so it must follow NewReference to name the same result.
    operand.referenceIndex = static_cast<std::uint16_t>(referenceCounter_ - 1);
}

bool Recording::Open() {
    if (nesting_ >= MaxNesting) {
        return false;
    }
    ++nesting_;
    return true;
}

} // namespace tarvik
