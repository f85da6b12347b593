#include "calculator_model.h"

#include "decimal_text.h"
#include "unit_text.h"
#include "variables.h"

namespace tarvik {

std::string UpperCaseLetters(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

CalculatorModel::CalculatorModel(ErrorReporter reporter)
    : engine_(std::make_unique<Engine>(settings, reporter)), reporter_(std::move(reporter)) {}

CalculateOutcome CalculatorModel::Calculate(std::string_view inputLine, std::string_view aaText,
                                            std::string_view bbText, int digits) {
    CalculateOutcome outcome;
    outcome.sourceText = UpperCaseLetters(inputLine);
    outcome.resultText = "Error";
    const auto expression = SubstituteVariables(outcome.sourceText, aaText, bbText,
                                                outcome.sourceText.size() + MaxVariableGrowth);
    if (!expression) {
        if (reporter_) {
            reporter_("AA and BB make the expression too long");
        }
        return outcome;
    }

    UnitVector units;
    engine_->Evaluate(*expression, ResultValue, units);
    if (engine_->ErrorFlag) {
        return outcome;
    }
    outcome.succeeded = true;
    outcome.undefined = engine_->ResultUndefined;
    RoundDigits = static_cast<std::int16_t>(digits);
    outcome.resultText = FormatGeneral(ResultValue, RoundDigits);
    if (settings.UseUnits) {
        outcome.unitsText = FormatUnits(units);
    }
    outcome.marker = "=";
    history.Push(outcome.sourceText, ResultValue, outcome.unitsText, aaText, bbText);
    return outcome;
}

std::optional<ShownEntry> CalculatorModel::StepHistory(HistoryArrow arrow) {
    const SAVEC* entry = history.Step(arrow);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return ShownEntry{entry->InputText, FormatGeneral(entry->Value, RoundDigits),
                      entry->UnitsText, entry->AAText,
                      entry->BBText,    std::to_string(-history.HistoryPos())};
}

std::string CalculatorModel::ResultAsInput(std::string_view resultText,
                                           std::string_view unitsText) const {
    std::string text(resultText);
    if (settings.UseUnits) {
        text += unitsText;
    }
    return text;
}

std::string SpokenResult(std::string_view resultText, std::string_view unitsText) {
    std::string text(resultText);
    if (!unitsText.empty()) {
        text += ' ';
        text += unitsText;
    }
    return text;
}

std::optional<std::string> CalculatorModel::Reformat(std::string_view marker, int digits) {
    if (marker != "=") {
        return std::nullopt;
    }
    RoundDigits = static_cast<std::int16_t>(digits);
    return FormatGeneral(ResultValue, RoundDigits);
}

} // namespace tarvik
