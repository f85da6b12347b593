#include "engine/engine.h"

#include <cmath>

namespace tarvik {

std::string ErrorReport::Text() const {
    return message + " at " + std::to_string(position) + ":" + workingText;
}

Engine::Engine() {
    operationTable_.reserve(InitialTableRoom);
    resultTable_.reserve(InitialTableRoom);
}

Evaluation Engine::Evaluate(std::string_view expression, const EngineSettings& settings) {
    settings_ = settings;
    report_.reset();
    invalidFloat_.reset();
    NormaliseExpression(expression);

    Operand whole;
    if (!Stopped()) {
        operationCount_ = 0;
        referenceCounter_ = 0;
        const int end = ReduceGroup(1, whole);
        if (!Stopped() && static_cast<std::size_t>(end) < workingText_.size()) {
            // A ")" closed the outermost group early, as in 1)+(2.
            ReportError("Syntax Err", end + 1);
        }
    }
    if (invalidFloat_) {
        return evaluation::InvalidExponent{*invalidFloat_};
    }
    if (report_) {
        return evaluation::Refused{*report_, false};
    }

    if (operationCount_ == 0) {
        soleOperand_ = whole;
        return evaluation::Value{soleOperand_.value, soleOperand_.units};
    }
    bool undefined = false;
    for (int i = 0; i < operationCount_ && !undefined; ++i) {
        undefined = !RunOperation(operationTable_[static_cast<std::size_t>(i)]);
    }
    if (report_) {
        return evaluation::Refused{*report_, true};
    }
    const ResultEntry& last = resultTable_[static_cast<std::size_t>(referenceCounter_ - 1)];
    if (undefined || std::fabs(last.value) > 1.6e308L) {
        return evaluation::Undefined{};
    }
    return evaluation::Value{last.value, last.units};
}

void Engine::ReportError(std::string_view message, int position) {
    // The first report is the one that stopped the evaluation.
    if (!report_) {
        report_ = ErrorReport{std::string(message), position, workingText_};
    }
}

} // namespace tarvik
