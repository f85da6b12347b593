/*
 * Drives one evaluation: the working text is normalised, its groups are reduced into recorded
 * operations, and those operations run in order. The outcome is chosen from what the steps left
 * behind. ReportError keeps only the first error, so later ones cannot replace the message that
 * stopped reading.
 */
#include "engine/engine.h"

#include <cmath>

namespace tarvik {

std::string ErrorReport::Text() const {
    return message + " at " + std::to_string(position) + ":" + workingText;
}

Engine::Engine() = default;

Evaluation Engine::Evaluate(std::string_view expression, const EngineSettings& settings) {
    report_.reset();
    invalidFloat_.reset();
    NormaliseExpression(expression);

    Operand whole;
    if (!Stopped()) {
        recording_.Start();
        // Position 1 starts the outermost group at the first character. The returned end is the
        // last position that reading consumed.
        const int end = ReduceGroup(1, whole);
        if (!Stopped() && end < text_.Size()) {
            // A ")" closed the outermost group early, as in 1)+(2.
            ReportError("Syntax Err", end + 1);
        }
    }
    // An exponent that is not a number takes precedence over any reported error.
    if (invalidFloat_) {
        return evaluation::InvalidExponent{*invalidFloat_};
    }
    if (report_) {
        return evaluation::Refused{*report_, false};
    }

    const int count = recording_.OperationCount();
    // An expression with no operations, such as a lone number, gives its operand directly and
    // keeps it for SoleOperand.
    if (count == 0) {
        soleOperand_ = whole;
        return evaluation::Value{soleOperand_.value, soleOperand_.units};
    }
    for (int i = 0; i < count; ++i) {
        const Operation& operation = recording_.OperationTable()[static_cast<std::size_t>(i)];
        if (!run_.RunOperation(operation, settings)) {
            if (run_.Refusal().empty()) {
                return evaluation::Undefined{};
            }
            // A refusal raised while running is given position 0, with the working text as reading
            // left it.
            ReportError(run_.Refusal(), 0);
            return evaluation::Refused{*report_, true};
        }
    }
    // The last operation recorded writes the last reference handed out: the result.
    const ResultEntry& last = run_.ResultTable()[static_cast<std::size_t>(count) - 1];
    // Any result beyond 1.6e308 in magnitude, infinities included, counts as undefined.
    if (std::fabs(last.value) > 1.6e308L) {
        return evaluation::Undefined{};
    }
    return evaluation::Value{last.value, last.units};
}

void Engine::ReportError(std::string_view message, int position) {
    // The first report is the one that stopped the evaluation.
    if (!report_) {
        report_ = ErrorReport{std::string(message), position, text_.Text()};
    }
}

} // namespace tarvik
