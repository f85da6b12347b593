#pragma once

#include "engine.h"
#include "extended.h"
#include "settings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

// What one Calculate puts on the screen.
struct CalculateOutcome {
    bool succeeded = false;
    std::string sourceText; // the input line in capitals, before AA and BB are replaced
    std::string resultText; // "Error" after a reported error
    std::string unitsText;  // empty while units are not in use
    std::string marker;     // "=" after a result, empty after an error
};

// The calculator's state that is not a widget, and the Calculate command on it. The window and
// tarvik-eval both drive the engine only through this.
class CalculatorModel {
  public:
    explicit CalculatorModel(ErrorReporter reporter);
    CalculatorModel(const CalculatorModel&) = delete;
    CalculatorModel& operator=(const CalculatorModel&) = delete;

    // Throws InvalidFloat, leaving every display text as it was.
    CalculateOutcome Calculate(std::string_view inputLine, std::string_view aaText,
                               std::string_view bbText, int digits);

    // The rounding control re-formats ResultValue, the latest evaluation's value, only while the
    // marker reads exactly "="; otherwise nothing changes.
    std::optional<std::string> Reformat(std::string_view marker, int digits);

    EngineSettings settings;
    Extended ResultValue = 0;
    std::int16_t RoundDigits = 0;

  private:
    std::unique_ptr<Engine> engine_;
};

// Letters a..z in capitals, every other character unchanged.
std::string UpperCaseLetters(std::string_view text);

} // namespace tarvik
