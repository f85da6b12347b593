#pragma once

#include "calculator/model/result_history.h"
#include "engine/engine.h"
#include "engine/extended.h"
#include "engine/settings.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

// Where insertions into the input line go: its caret and selection as the face last reported
// them while the line had the focus (a field taking the focus drops the selection on the screen,
// not here).
struct InputSelection {
    std::size_t caret = 0;
    std::size_t selectionStart = 0;
    std::size_t selectionLength = 0;

    // An insertion goes before the selection, or at the caret; never past the end of the text.
    std::size_t InsertionPoint(std::size_t textLength) const {
        return std::min(selectionLength > 0 ? selectionStart : caret, textLength);
    }
    bool operator==(const InputSelection&) const = default;
};

// The fields a user types into besides the input line.
enum class TextField { AA, BB, W1, W2 };

// What the last Calculate gave, for a face that reports it (tarvik-eval's exit status).
enum class Calculated {
    Nothing,    // the command was not a Calculate
    Value,      // a result, shown with the "=" marker
    Undefined,  // a result, but FailureValue (1/0, @LN(0), an overflow)
    Refused,    // a reported error: "Error" shown, the message said before
    BadExponent // a unit exponent that is not a number: only the message, nothing changed
};

// Everything the calculator shows, as one value: the face puts it on the screen in one place.
struct Display {
    std::string input;  // Edit1
    std::string result; // Edit2
    std::string units;  // Edit3
    std::string aa;     // EditA
    std::string bb;     // EditB
    std::string w1;     // EditC
    std::string w2;     // EditT2
    // Label16: "=" while the result belongs to the input line, " " once the line was edited,
    // empty after an error or a clear.
    std::string marker;
    std::string historyPosition = "0"; // Label15: "0", "-1" ... "-10"
    InputSelection selection;
    int digits = 12;
    EngineSettings settings; // Use Units and the angle mode, which the engine reads from here
    bool inverse = false;    // the conversion window's ratios turned round

    // What the last command asks of the face besides the texts:
    std::optional<std::string> message; // shown before the fields change
    bool placeCaret = false;            // the input line's caret and selection become selection
    bool focusInput = false;            // the input line takes the focus
    bool activateWindow = false;        // and its window is activated first
    bool announceResult = false;        // a screen reader is told the new result
    Calculated calculated = Calculated::Nothing;

    bool operator==(const Display&) const = default;

    // The unit conversion window is shown while Use Units is on.
    bool ConversionShown() const { return settings.UseUnits; }

    // The result as text that can be typed back, 22.62{M/(SEC)}: with its units while they are
    // in use.
    std::string ResultAsInput() const;
    // The result as a screen reader says it: "22.62 M per SEC", the value alone without units,
    // "no result" when there is none.
    std::string SpokenResult() const;
};

// The calculator: all its state, the commands of its window, and the engine they drive. The
// window and tarvik-eval both work only through this; each command returns what to show, valid
// until the next command.
class CalculatorModel {
  public:
    // How much longer AA and BB may make an expression (names in the fields' texts multiply).
    static constexpr std::size_t MaxVariableGrowth = 100000;

    CalculatorModel();
    CalculatorModel(const CalculatorModel&) = delete;
    CalculatorModel& operator=(const CalculatorModel&) = delete;

    const Display& Shown() const { return display_; }

    // Evaluates the input line with AA and BB replaced. A success is recorded in the history,
    // which then shows its newest entry. A reported error's message is to be shown before
    // "Error"; an invalid unit exponent changes nothing but says so.
    const Display& Calculate();

    // Typing: the input line's new text blanks the marker.
    const Display& InputEdited(std::string_view text);
    const Display& FieldEdited(TextField field, std::string_view text);
    // The input line's caret and selection as the face sees them while the line has the focus;
    // nothing shown changes.
    void SelectionSeen(InputSelection selection);

    // The rounding control re-formats the latest evaluation's value, but only while the marker
    // reads exactly "=".
    const Display& DigitsChanged(int digits);
    const Display& UseUnitsToggled(bool useUnits);
    const Display& AngleChosen(AngleMode mode);
    const Display& InverseToggled(bool inverse);

    // Steps through the history; nothing changes at either end.
    const Display& HistoryStep(HistoryArrow arrow);

    // Puts text into the input line at the insertion point, keeping at most tailLimit
    // characters of what followed; the input line takes the focus with the caret after the text.
    const Display& Insert(std::string_view text, std::size_t tailLimit);
    // W1 and W2: the storage field's text inserted, and the marker cleared.
    const Display& InsertStorage(TextField storage);
    // The shown result and units, as they stand, into a field.
    const Display& ResultTo(TextField field);

    const Display& ClearInput();
    const Display& ClearResult();
    // Keeps W2, the history, the last value and every setting.
    const Display& ClearAll();

    // For diagnostics and tests: the latest evaluation's value and the engine's tables.
    Extended ResultValue() const { return resultValue_; }
    int RoundDigits() const { return roundDigits_; }
    const ResultHistory& History() const { return history_; }
    const Engine& EngineState() const { return *engine_; }

  private:
    // Each command starts from the display as it stands, without the last command's requests.
    Display& Begin();
    void SetInput(std::string text);
    void PlaceCaret(std::size_t caret);
    Display& CalculateDone();
    const Display& Refuse(std::string message);
    std::string& Field(TextField field);

    Display display_;
    Extended resultValue_ = 0;
    std::int16_t roundDigits_ = 0;
    ResultHistory history_;
    std::unique_ptr<Engine> engine_;
};

// Letters a..z in capitals, every other character unchanged.
std::string UpperCaseLetters(std::string_view text);

} // namespace tarvik
