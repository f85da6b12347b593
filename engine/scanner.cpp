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

char EncodeRefDigit(int digit) {
    return static_cast<char>(digit <= 9 ? 48 + digit : 64 + digit);
}

int DecodeRefDigit(char c) {
    const int code = static_cast<unsigned char>(c);
    return code <= 57 ? code - 48 : code - 64;
}

char Engine::At(int position) const {
    return position >= 1 && static_cast<std::size_t>(position) <= workingText_.size()
               ? workingText_[static_cast<std::size_t>(position) - 1]
               : '\0';
}

void Engine::ReplaceText(int first, int last, std::string_view replacement) {
    workingText_.replace(static_cast<std::size_t>(first) - 1,
                         static_cast<std::size_t>(last) - static_cast<std::size_t>(first) + 1,
                         replacement);
}

void Engine::NormaliseExpression(std::string_view expression) {
    std::string& w = workingText_;
    w.assign(1, '(');
    const SpelledOut spelled = SpellOut(expression, true, w);
    w.push_back(')');

    if (spelled.quotes % 2 != 0) {
        // The unmatched quote is the last one; the message shows what follows it.
        w.clear();
        SpellOut(expression, false, w);
        w.erase(0, w.rfind('"') + 1);
        ReportError("Unbalanced dbl quotes", 0);
        return;
    }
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
    const char c = At(start);
    if (c == '(' || c == '@') {
        return ReduceGroup(start, operand);
    }
    if (c == '%') {
        operand.kind = OperandKind::Reference;
        operand.referenceIndex = static_cast<std::uint16_t>(DecodeRefDigit(At(start + 1)) +
                                                            16 * DecodeRefDigit(At(start + 2)));
        return start + 2;
    }

    int p = start;
    while (IsNumberChar(At(p))) {
        ++p;
    }
    if (At(p) == 'E') {
        ++p;
        const char sign = At(p);
        if (sign == '+' || sign == '-' || (sign >= '0' && sign <= '9')) {
            ++p;
            while (At(p) >= '0' && At(p) <= '9') {
                ++p;
            }
        }
    }
    // Each precedence pass reads every literal again: a literal read before is taken as read.
    const auto close = At(p) == '{' ? workingText_.find('}', static_cast<std::size_t>(p))
                                    : static_cast<std::size_t>(p) - 2;
    if (close != std::string::npos) {
        const std::string_view literal = std::string_view(workingText_)
                                             .substr(static_cast<std::size_t>(start) - 1,
                                                     close + 2 - static_cast<std::size_t>(start));
        for (const CachedLiteral& cached : literalCache_) {
            if (!cached.text.empty() && cached.text == literal) {
                operand = cached.operand;
                return static_cast<int>(close) + 1;
            }
        }
    }
    const int end = ReadLiteral(start, p, operand);
    if (!Stopped()) {
        CachedLiteral& slot = literalCache_[nextCacheSlot_++ % literalCache_.size()];
        slot.text.assign(workingText_, static_cast<std::size_t>(start) - 1,
                         static_cast<std::size_t>(end) - static_cast<std::size_t>(start) + 1);
        slot.operand = operand;
    }
    return end;
}

// The number text ends before position p; its units follow in braces when p holds "{".
int Engine::ReadLiteral(int start, int p, Operand& operand) {
    const std::string_view number =
        std::string_view(workingText_)
            .substr(static_cast<std::size_t>(start) - 1, static_cast<std::size_t>(p - start));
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
    if (At(p) == '{') {
        const auto close = workingText_.find('}', static_cast<std::size_t>(p));
        if (close == std::string::npos) {
            ReportError("Syntax Err", p);
            return start - 1;
        }
        const UnitReading reading = ParseUnitText(
            std::string_view(workingText_)
                .substr(static_cast<std::size_t>(p), close - static_cast<std::size_t>(p)));
        if (reading.invalidExponent) {
            invalidFloat_ = InvalidFloatMessage(*reading.invalidExponent);
            return start - 1;
        }
        if (!reading.units) {
            ReportError("Too many units", 0);
            return start - 1;
        }
        operand.units = *reading.units;
        end = static_cast<int>(close) + 1;
    }
    operand.kind = OperandKind::Literal;
    operand.value = value;
    return end;
}

std::string Engine::NewReference() {
    const int n = referenceCounter_;
    operationTable_[operationCount_ - 1].resultIndex = static_cast<std::uint16_t>(n);
    referenceCounter_ = static_cast<std::uint8_t>(n + 1);
    return {'%', EncodeRefDigit(n % 16), EncodeRefDigit(n / 16)};
}

void Engine::MakeReference(Operand& operand) const {
    operand.kind = OperandKind::Reference;
    operand.referenceIndex = static_cast<std::uint16_t>(referenceCounter_ - 1);
}

} // namespace tarvik
