#include "engine/decimal_text.h"
#include "engine/engine.h"
#include "engine/name_boundary.h"
#include "engine/unit_text.h"

#include <algorithm>
#include <cmath>

namespace tarvik {

namespace {

constexpr std::string_view PiText = "3.1415926535897932";

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

} // namespace

void Engine::NormaliseExpression(std::string_view expression) {
    std::string w(1, '(');
    const SpelledOut spelled = SpellOut(expression, true, w);
    w.push_back(')');

    if (spelled.quotes % 2 != 0) {
        // The unmatched quote is the last one; the message shows what follows it.
        w.clear();
        SpellOut(expression, false, w);
        w.erase(0, w.rfind('"') + 1);
        text_.Assign(std::move(w));
        ReportError("Unbalanced dbl quotes", 0);
        return;
    }
    text_.Assign(std::move(w));
    if (spelled.parenBalance != 0) {
        ReportError("Unbalanced parens", 1);
        return;
    }
    // References are the engine's own notation; typed ones could name any table entry.
    if (spelled.firstPercent != std::string::npos) {
        ReportError("Syntax Err", static_cast<int>(spelled.firstPercent) + 1);
    }
}

// One pass, as the text may be long: letters upper-cased, blanks and "=" dropped, with dropLabels
// the labels in double quotes (comments) dropped, and each "PI" that stands as a name of its own
// spelled out: outside units and labels, with nothing joined to it once blanks and labels are
// gone ({PINT} keeps its unit, 2PI is no product).
Engine::SpelledOut Engine::SpellOut(std::string_view expression, bool dropLabels,
                                    std::string& out) {
    SpelledOut spelled;
    bool inLabel = false;
    bool inUnits = false;
    char previous = '\0'; // in the text without blanks, before labels go
    // out ends in a "PI" with nothing joined before it: the next kept character decides.
    bool pendingPi = false;
    const auto spellOutPi = [&out] {
        out.resize(out.size() - 2);
        out += PiText;
    };
    for (char c : expression) {
        if (c == ' ' || c == '=') {
            continue;
        }
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        const bool pi = previous == 'P' && c == 'I' && !inLabel && !inUnits;
        previous = pi ? '\0' : c;
        if (c == '"') {
            ++spelled.quotes;
            inLabel = !inLabel;
            if (dropLabels) {
                continue;
            }
        } else if (inLabel && dropLabels) {
            continue;
        }
        if (pendingPi) {
            if (!JoinsName(c)) {
                spellOutPi();
            }
            pendingPi = false;
        }
        if (!inLabel) {
            if (c == '{' || c == '}') {
                inUnits = c == '{';
            } else if (c == '(' || c == ')') {
                spelled.parenBalance += c == '(' ? 1 : -1;
            }
        }
        if (c == '%' && spelled.firstPercent == std::string::npos) {
            spelled.firstPercent = out.size();
        }
        // The P is out's last character; what stands before it must not join it.
        pendingPi = pi && (out.size() < 2 || !JoinsName(out[out.size() - 2]));
        out.push_back(c);
    }
    if (pendingPi) {
        spellOutPi();
    }
    return spelled;
}

int Engine::ReadOperand(int start, Operand& operand) {
    const char c = text_.At(start);
    if (c == '(' || c == '@') {
        return ReduceGroup(start, operand);
    }
    if (c == '%') {
        operand.kind = OperandKind::Reference;
        operand.referenceIndex = static_cast<std::uint16_t>(
            DecodeRefDigit(text_.At(start + 1)) + 16 * DecodeRefDigit(text_.At(start + 2)));
        return start + 2;
    }

    int p = start;
    while (IsNumberChar(text_.At(p))) {
        ++p;
    }
    if (text_.At(p) == 'E') {
        ++p;
        const char sign = text_.At(p);
        if (sign == '+' || sign == '-' || (sign >= '0' && sign <= '9')) {
            ++p;
            while (text_.At(p) >= '0' && text_.At(p) <= '9') {
                ++p;
            }
        }
    }
    // Each precedence pass reads every literal again: a literal read before is taken as read.
    const int close = text_.At(p) == '{' ? text_.Find('}', p) : p - 1;
    if (close != 0) {
        if (const Operand* cached = text_.CachedLiteral(text_.Slice(start, close))) {
            operand = *cached;
            return close;
        }
    }
    const int end = ReadLiteral(start, p, operand);
    if (!Stopped()) {
        text_.RememberLiteral(text_.Slice(start, end), operand);
    }
    return end;
}

// The number text ends before position p; its units follow in braces when p holds "{".
int Engine::ReadLiteral(int start, int p, Operand& operand) {
    const std::string_view number = text_.Slice(start, p - 1);
    if (!IsDecimalNumber(number, false)) {
        ReportError("Syntax Err", p);
        return start - 1;
    }
    const Extended value = DecimalToExtended(number);
    if (!std::isfinite(value)) {
        ReportError("Overflow", p);
        return start - 1;
    }

    int end = p - 1;
    operand.units = UnitVector{};
    if (text_.At(p) == '{') {
        const int close = text_.Find('}', p);
        if (close == 0) {
            ReportError("Syntax Err", p);
            return start - 1;
        }
        const UnitReading reading = ParseUnitText(text_.Slice(p + 1, close - 1));
        if (reading.invalidExponent) {
            invalidFloat_ = InvalidFloatMessage(*reading.invalidExponent);
            return start - 1;
        }
        if (!reading.units) {
            ReportError("Too many units", 0);
            return start - 1;
        }
        operand.units = *reading.units;
        end = close;
    }
    operand.kind = OperandKind::Literal;
    operand.value = value;
    return end;
}

} // namespace tarvik
