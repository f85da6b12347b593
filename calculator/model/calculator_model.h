#pragma once

#include "engine.h"
#include "extended.h"
#include "result_history.h"
#include "settings.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

// What one Calculate puts on the screen.
struct CalculateOutcome {
    bool succeeded = false;
    bool undefined = false; // succeeded, but the value is FailureValue (1/0, @LN(0), overflow)
    std::string sourceText; // the input line in capitals, before AA and BB are replaced
    std::string resultText; // "Error" after a reported error
    std::string unitsText;  // empty while units are not in use
    std::string marker;     // "=" after a result, empty after an error
};

// An older result put back on the screen by the history arrows.
struct ShownEntry {
    std::string inputText;
    std::string resultText; // written with the digits in force now
    std::string unitsText;
    std::string aaText;
    std::string bbText;
    std::string positionText; // "0", "-1" ... "-10"
};

// Where insertions into the input line go: its caret and selection as last seen while it had the
// focus (a field taking the focus drops the selection on the screen, not here).
struct InputSelection {
    std::size_t caret = 0;
    std::size_t selectionStart = 0;
    std::size_t selectionLength = 0;

    // An insertion goes before the selection, or at the caret; never past the end of the text.
    std::size_t InsertionPoint(std::size_t textLength) const {
        return std::min(selectionLength > 0 ? selectionStart : caret, textLength);
    }
};

// The calculator's state that is not a widget, and the Calculate command on it. The window and
// tarvik-eval both drive the engine only through this.
class CalculatorModel {
  public:
    // How much longer AA and BB may make an expression (names in the fields' texts multiply).
    static constexpr std::size_t MaxVariableGrowth = 100000;

    explicit CalculatorModel(ErrorReporter reporter);
    CalculatorModel(const CalculatorModel&) = delete;
    CalculatorModel& operator=(const CalculatorModel&) = delete;

    // A success is recorded in the history, which then shows its newest entry.
    // Throws InvalidFloat, leaving every display text and the history as they were.
    CalculateOutcome Calculate(std::string_view inputLine, std::string_view aaText,
                               std::string_view bbText, int digits);

    // The rounding control re-formats ResultValue, the latest evaluation's value, only while the
    // marker reads exactly "="; otherwise nothing changes.
    std::optional<std::string> Reformat(std::string_view marker, int digits);

    std::optional<ShownEntry> StepHistory(HistoryArrow arrow);

    // A shown result as text that can be typed back, 22.62{M/(SEC)}: with its units only while
    // they are in use.
    std::string ResultAsInput(std::string_view resultText, std::string_view unitsText) const;

    // The engine's tables as the last evaluation left them, for diagnostics.
    const Engine& EngineState() const { return *engine_; }

    EngineSettings settings;
    Extended ResultValue = 0;
    std::int16_t RoundDigits = 0;
    ResultHistory history;
    InputSelection inputSelection;

  private:
    std::unique_ptr<Engine> engine_;
    ErrorReporter reporter_;
};

// A shown result as a screen reader says it: "22.62 {M/(SEC)}", the value alone without units.
std::string SpokenResult(std::string_view resultText, std::string_view unitsText);

// Letters a..z in capitals, every other character unchanged.
std::string UpperCaseLetters(std::string_view text);

} // namespace tarvik
