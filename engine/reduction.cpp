/*
 * Reduces a parenthesised group to one operand in place: each arithmetic step is recorded in
 * recording_ and its text replaced by a three-character reference. ReduceGroupContents handles a
 * leading minus and an "@" function, and ReduceLevel makes one left-to-right pass per precedence
 * level, powers first. Nested groups are reduced as ReadOperand meets them in the first pass.
 */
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
    if (!recording_.Open()) {
        ReportError("Nesting too deep", position);
        return position;
    }
    const int end = ReduceGroupContents(position, operand);
    recording_.Close();
    return end;
}

int Engine::ReduceGroupContents(int position, Operand& operand) {
    int i = position;
    // s is the first character inside the "(", found by skipping a function's name when the group
    // starts with "@".
    if (text_.At(position) == '@') {
        while (text_.At(i) != '(' && i < text_.Size()) {
            ++i;
        }
        if (text_.At(i) != '(') {
            ReportError("Syntax Err", position);
            return position;
        }
    }
    const int s = i + 1;

    // A minus counts as negation only as the group's first character; it and its operand become
    // one reference before the passes, which then see an ordinary operand.
    if (text_.At(s) == '-') {
        Operand negated;
        const int end = ReadOperand(s + 1, negated);
        if (Stopped() || !RecordOperation(OpCode::Negate, negated, Operand{})) {
            return position;
        }
        text_.Replace(s, end, recording_.NewReference());
    }

    Operand a;
    int e = s;
    // Each pass leaves a as the group's last operand and e as its end, just before ")"; after
    // level 3 one operand remains.
    for (int level = 1; level <= 3 && !Stopped(); ++level) {
        e = ReduceLevel(s, level, a);
    }
    if (Stopped()) {
        return position;
    }

    if (text_.At(position) == '@') {
        const auto function = FindFunction(text_.Slice(position, text_.Size()));
        if (!function) {
            ReportError("Function syntax err", position);
            return position;
        }
        if (!RecordOperation(*function, a, Operand{})) {
            return position;
        }
        // The whole call, from "@" through ")", becomes one reference, whose last character is at
        // position + 2.
        text_.Replace(position, e + 1, recording_.NewReference());
        recording_.MakeReference(a);
        operand = a;
        return position + 2;
    }

    // The group's parentheses go: its ")" first, which stands after its last operand.
    text_.Erase(e + 1);
    text_.Erase(position);
    operand = a;
    // Erasing "(" shifts the text left by one, so the operand that ended at e now ends at e - 1.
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
    // Example at level 2 on "2*3+4)": 2 and 3 become one reference and eA moves to its end; "+" is
    // not of this level, so 4 becomes a, and ")" ends the pass with 4.
    while (true) {
        const char c = text_.At(eA + 1);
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
        text_.Replace(s, eB, recording_.NewReference());
        recording_.MakeReference(a);
        // A reference is three characters, so the merged operand now ends at s + 2.
        eA = s + 2;
    }
}

bool Engine::RecordOperation(OpCode opcode, const Operand& a, const Operand& b) {
    if (!recording_.RecordOperation(opcode, a, b)) {
        ReportError("Too many operations", 0);
        return false;
    }
    return true;
}

} // namespace tarvik
