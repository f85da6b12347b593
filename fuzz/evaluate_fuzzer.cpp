// Arbitrary bytes through the Calculate command: the first byte picks "Use Units" and the angle
// mode, the second the digits; the rest is the input line, then the AA and BB texts, separated
// by newlines.
#include "calculator/model/calculator_model.h"
#include "engine/unit_text.h"
#include "fuzz_budget.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace tarvik;

// Returns the text up to the next newline and moves rest past it; with no newline, the whole rest
// is the field and rest becomes empty.
std::string_view NextField(std::string_view& rest) {
    const auto newline = rest.find('\n');
    const std::string_view field = rest.substr(0, newline);
    rest = newline == std::string_view::npos ? std::string_view{} : rest.substr(newline + 1);
    return field;
}

bool Contains(const std::string& text, std::string_view word) {
    return text.find(word) != std::string::npos;
}

void CheckOne(const std::uint8_t* data, std::size_t size) {
    // One model serves every input, and each run sets all the settings and texts below before
    // calculating.
    static auto model = std::make_unique<CalculatorModel>();

    model->UseUnitsToggled((data[0] & 1U) != 0);
    model->AngleChosen((data[0] & 2U) != 0 ? AngleMode::Degrees : AngleMode::Radians);
    // Digits run from 6 to 16.
    model->DigitsChanged(6 + data[1] % 11);
    // The caller passes at least two bytes, so size - 2 cannot wrap.
    std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::string_view input = NextField(rest);
    const std::string_view aa = NextField(rest);
    // BB keeps any further newlines.
    const std::string_view bb = rest;

    model->InputEdited(input);
    model->FieldEdited(TextField::AA, aa);
    model->FieldEdited(TextField::BB, bb);
    const Display shown = model->Calculate();
    // Runs that end with a bad unit exponent are left unchecked.
    if (shown.calculated == Calculated::BadExponent) {
        return;
    }
    const bool succeeded = shown.calculated != Calculated::Refused;
    const Engine& engine = model->EngineState();
    // Success must leave the engine's error flag clear, and a refusal must show the text Error.
    if (succeeded ? engine.ErrorFlag() : shown.result != "Error") {
        fuzzing::Violated("a result is shown only when no error was reported, else Error");
    }
    if (succeeded == shown.message.has_value()) {
        fuzzing::Violated("a message comes with Error, and only with it");
    }
    if (succeeded && !std::isfinite(model->ResultValue())) {
        fuzzing::Violated("a shown value is finite (the failure value included)");
    }
    // No shown value may spell out an infinity, a NaN or an error word.
    for (const char* word : {"inf", "nan", "INF", "NAN", "Overflow", "Undefined"}) {
        if (succeeded && Contains(shown.result, word)) {
            fuzzing::Violated("the value text is a number");
        }
    }
    // Operation i writes entry i; it may read only entries written before it.
    for (int i = 0; i < engine.OperationCount(); ++i) {
        const Operation& operation = engine.OperationTable()[static_cast<std::size_t>(i)];
        if (operation.resultIndex != i) {
            fuzzing::Violated("operation i writes result entry i");
        }
        // Each operand must be a literal or point to an earlier entry, which keeps the table free
        // of cycles.
        for (const Operand* operand : {&operation.a, &operation.b}) {
            if (operand->kind == OperandKind::Reference && operand->referenceIndex >= i) {
                fuzzing::Violated("an operation reads only entries written before it");
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first two bytes are settings, so shorter inputs are skipped.
    if (size >= 2) {
        // CheckOne runs inside the CPU budget, which may run it twice.
        fuzzing::WithinCpuBudget([&] { CheckOne(data, size); });
    }
    return 0;
}
