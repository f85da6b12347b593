#include "engine/engine.h"
#include "engine/functions.h"

#include <cmath>

namespace tarvik {

namespace {

// The operator chosen for a character at one precedence level: 1 "^", 2 "*" "/", 3 "+" "-".
std::optional<OpCode> OperatorAtLevel(char c, int level) {
    switch (level) {
    case 1:
        return c == '^' ? std::optional(OpCode::Power) : std::nullopt;
    case 2:
        if (c == '*') {
            return OpCode::Multiply;
        }
        return c == '/' ? std::optional(OpCode::Divide) : std::nullopt;
    default:
        if (c == '+') {
            return OpCode::Add;
        }
        return c == '-' ? std::optional(OpCode::Subtract) : std::nullopt;
    }
}

bool IsOperator(char c) {
    return c == '^' || c == '*' || c == '/' || c == '+' || c == '-';
}

} // namespace

int Engine::ReduceGroup(int position, Operand& operand) {
    if (Stopped()) {
        return position;
    }
    if (nesting_ >= MaxNesting) {
        ReportError("Nesting too deep", position);
        return position;
    }
    ++nesting_;
    const int end = ReduceGroupContents(position, operand);
    --nesting_;
    return end;
}

int Engine::ReduceGroupContents(int position, Operand& operand) {
    int i = position;
    if (At(position) == '@') {
        while (At(i) != '(' && static_cast<std::size_t>(i) < workingText_.size()) {
            ++i;
        }
        if (At(i) != '(') {
            ReportError("Syntax Err", position);
            return position;
        }
    }
    const int s = i + 1;

    if (At(s) == '-') {
        Operand negated;
        const int end = ReadOperand(s + 1, negated);
        if (Stopped() || !RecordOperation(OpCode::Negate, negated, Operand{})) {
            return position;
        }
        ReplaceText(s, end, NewReference());
    }

    Operand a;
    int e = s;
    for (int level = 1; level <= 3 && !Stopped(); ++level) {
        e = ReduceLevel(s, level, a);
    }
    if (Stopped()) {
        return position;
    }

    if (At(position) == '@') {
        const auto function = FindFunction(
            std::string_view(workingText_).substr(static_cast<std::size_t>(position) - 1));
        if (!function) {
            ReportError("Function syntax err", position);
            return position;
        }
        if (!RecordOperation(*function, a, Operand{})) {
            return position;
        }
        ReplaceText(position, e + 1, NewReference());
        MakeReference(a);
        operand = a;
        return position + 2;
    }

    workingText_.erase(static_cast<std::size_t>(e), 1);
    workingText_.erase(static_cast<std::size_t>(position) - 1, 1);
    operand = a;
    return e - 1;
}

int Engine::ReduceLevel(int start, int level, Operand& last) {
    if (Stopped()) {
        return start;
    }
    int s = start;
    Operand a;
    int eA = ReadOperand(s, a);
    if (Stopped()) {
        return start;
    }
    while (true) {
        const char c = At(eA + 1);
        if (c == ')') {
            last = a;
            return eA;
        }
        if (!IsOperator(c)) {
            ReportError("Syntax Err", eA + 1);
            return start;
        }
        const int sB = eA + 2;
        Operand b;
        const int eB = ReadOperand(sB, b);
        if (Stopped()) {
            return start;
        }
        const auto opcode = OperatorAtLevel(c, level);
        if (!opcode) {
            a = b;
            s = sB;
            eA = eB;
            continue;
        }
        if (!RecordOperation(*opcode, a, b)) {
            return start;
        }
        ReplaceText(s, eB, NewReference());
        MakeReference(a);
        eA = s + 2;
    }
}

bool Engine::RecordOperation(OpCode opcode, const Operand& a, const Operand& b) {
    if (operationCount_ >= MaxOperations) {
        ReportError("Too many operations", 0);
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

} // namespace tarvik
