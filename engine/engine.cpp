#include "engine/engine.h"

#include <cmath>

namespace tarvik {

std::string ErrorReport::Text() const {
    return message + " at " + std::to_string(position) + ":" + workingText;
}

Engine::Engine(const EngineSettings& settings) : settings_(settings) {
    operationTable_.reserve(InitialTableRoom);
    resultTable_.reserve(InitialTableRoom);
}

Evaluation Engine::Evaluate(std::string_view expression) {
    Evaluation evaluation;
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
    if (Stopped()) {
        evaluation.report = report_;
        evaluation.invalidFloat = invalidFloat_;
        return evaluation;
    }

    evaluation.ran = true;
    if (operationCount_ == 0) {
        soleOperand_ = whole;
        evaluation.value = soleOperand_.value;
        evaluation.units = soleOperand_.units;
        return evaluation;
    }
    bool undefined = false;
    for (int i = 0; i < operationCount_ && !undefined; ++i) {
        undefined = !RunOperation(operationTable_[static_cast<std::size_t>(i)]);
    }
    if (!undefined) {
        const ResultEntry& last = resultTable_[static_cast<std::size_t>(referenceCounter_ - 1)];
        undefined = std::fabs(last.value) > 1.6e308L;
        evaluation.value = last.value;
        evaluation.units = last.units;
    }
    if (undefined) {
        evaluation.value = FailureValue;
        evaluation.units = EmptyUnits;
    }
    evaluation.report = report_;
    evaluation.undefined = undefined;
    return evaluation;
}

void Engine::ReportError(std::string_view message, int position) {
    // The first report is the one that stopped the evaluation.
    if (!report_) {
        report_ = ErrorReport{std::string(message), position, workingText_};
    }
}

} // namespace tarvik
