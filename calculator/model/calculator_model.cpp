/*
 * Implements the calculator's commands on a single Display value. Every command except
 * SelectionSeen first calls Begin to drop the previous command's one-time requests, then edits the
 * display and returns it. Calculate upper-cases the input, substitutes AA and BB, evaluates,
 * formats the value and units, and records the result in the history. resultValue_ and
 * roundDigits_ keep the last value and its rounding, so DigitsChanged and HistoryStep can
 * re-format without evaluating again.
 */
#include "calculator/model/calculator_model.h"

#include "calculator/model/insertion.h"
#include "calculator/model/spoken_units.h"
#include "calculator/model/variables.h"
#include "engine/decimal_text.h"
#include "engine/unit_text.h"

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

std::string Display::ResultAsInput() const {
    return settings.UseUnits ? result + units : result;
}

std::string Display::SpokenResult() const {
    if (result.empty()) {
        return "no result";
    }
    const std::string spokenUnits = SpokenUnits(units);
    return spokenUnits.empty() ? result : result + ' ' + spokenUnits;
}

CalculatorModel::CalculatorModel() : engine_(std::make_unique<Engine>()) {}

Display& CalculatorModel::Begin() {
    display_.message.reset();
    display_.placeCaret = false;
    display_.focusInput = false;
    display_.activateWindow = false;
    display_.announceResult = false;
    display_.calculated = Calculated::Nothing;
    return display_;
}

// A changed input line no longer shows what the result belongs to.
void CalculatorModel::SetInput(std::string text) {
    // Setting the same text again keeps the marker, so an edit that leaves the line unchanged
    // leaves "=" standing.
    if (text != display_.input) {
        display_.input = std::move(text);
        display_.marker = " ";
    }
}

void CalculatorModel::PlaceCaret(std::size_t caret) {
    display_.selection = {caret, caret, 0};
    display_.placeCaret = true;
}

std::string& CalculatorModel::Field(TextField field) {
    switch (field) {
    case TextField::AA:
        return display_.aa;
    case TextField::BB:
        return display_.bb;
    case TextField::W1:
        return display_.w1;
    // W2 reaches the return after the switch, which also serves any value outside the four
    // enumerators.
    case TextField::W2:
        break;
    }
    return display_.w2;
}

// After a Calculate the input line has the focus, its caret at the end, and a screen reader hears
// the result.
Display& CalculatorModel::CalculateDone() {
    display_.announceResult = true;
    display_.focusInput = true;
    PlaceCaret(display_.input.size());
    return display_;
}

const Display& CalculatorModel::Refuse(std::string message) {
    // Shares a successful Calculate's focus, caret and announcement, but clears the marker, so a
    // later DigitsChanged will not re-format the shown "Error".
    Display& d = CalculateDone();
    d.message = std::move(message);
    d.result = "Error";
    d.units.clear();
    d.marker.clear();
    d.calculated = Calculated::Refused;
    return d;
}

const Display& CalculatorModel::Calculate() {
    Display& d = Begin();
    const std::string source = UpperCaseLetters(d.input);
    // The substituted text may be at most the upper-cased input's length plus MaxVariableGrowth; a
    // result that tests false refuses the calculation.
    const auto expression =
        SubstituteVariables(source, d.aa, d.bb, source.size() + MaxVariableGrowth);
    if (!expression) {
        return Refuse("AA and BB make the expression too long");
    }
    const Evaluation outcome = engine_->Evaluate(*expression, d.settings);
    // A bad exponent returns before CalculateDone: no focus, caret or announcement, and the
    // result, units, marker and history keep their values.
    if (const auto* invalid = std::get_if<evaluation::InvalidExponent>(&outcome)) {
        d.message = invalid->message;
        d.calculated = Calculated::BadExponent;
        return d;
    }
    if (const auto* refused = std::get_if<evaluation::Refused>(&outcome)) {
        // Only a refusal after the run began replaces the stored value; an earlier refusal leaves
        // the previous value in resultValue_.
        if (refused->ran) {
            resultValue_ = FailureValue; // what the run left
        }
        return Refuse(refused->report.Text());
    }
    const auto* value = std::get_if<evaluation::Value>(&outcome);
    // An outcome that is neither refused nor a Value stores FailureValue with empty units, yet is
    // still marked "=" and pushed to the history.
    resultValue_ = value != nullptr ? value->value : FailureValue;
    CalculateDone();
    // History steps later format their entries with these digits.
    roundDigits_ = static_cast<std::int16_t>(d.digits);
    d.result = FormatGeneral(resultValue_, roundDigits_);
    d.units = d.settings.UseUnits ? FormatUnits(value != nullptr ? value->units : EmptyUnits) : "";
    d.marker = "=";
    d.historyPosition = "0";
    d.calculated = value != nullptr ? Calculated::Value : Calculated::Undefined;
    // The history keeps the upper-cased input from before substitution, with the AA and BB texts
    // current at this moment.
    history_.Push(source, resultValue_, d.units, d.aa, d.bb);
    return d;
}

const Display& CalculatorModel::InputEdited(std::string_view text) {
    Begin();
    SetInput(std::string(text));
    return display_;
}

const Display& CalculatorModel::FieldEdited(TextField field, std::string_view text) {
    Begin();
    Field(field) = text;
    return display_;
}

void CalculatorModel::SelectionSeen(InputSelection selection) {
    display_.selection = selection;
}

const Display& CalculatorModel::DigitsChanged(int digits) {
    Display& d = Begin();
    d.digits = digits;
    // With the marker " " or empty, the shown result no longer matches resultValue_, so only the
    // setting changes.
    if (d.marker == "=") {
        roundDigits_ = static_cast<std::int16_t>(digits);
        d.result = FormatGeneral(resultValue_, roundDigits_);
    }
    return d;
}

const Display& CalculatorModel::UseUnitsToggled(bool useUnits) {
    Begin().settings.UseUnits = useUnits;
    return display_;
}

const Display& CalculatorModel::AngleChosen(AngleMode mode) {
    Begin().settings.angleMode = mode;
    return display_;
}

const Display& CalculatorModel::InverseToggled(bool inverse) {
    Begin().inverse = inverse;
    return display_;
}

const Display& CalculatorModel::HistoryStep(HistoryArrow arrow) {
    Display& d = Begin();
    const SAVEC* entry = history_.Step(arrow);
    if (entry == nullptr) {
        return d;
    }
    SetInput(entry->InputText);
    PlaceCaret(d.input.size());
    d.result = FormatGeneral(entry->Value, roundDigits_);
    d.units = entry->UnitsText;
    d.aa = entry->AAText;
    d.bb = entry->BBText;
    // Position 0 is the newest entry, so the label reads "0", then "-1" and so on down to "-10"
    // for the oldest.
    d.historyPosition = std::to_string(-history_.HistoryPos());
    d.marker = "=";
    d.announceResult = true;
    return d;
}

const Display& CalculatorModel::Insert(std::string_view text, std::size_t tailLimit) {
    Display& d = Begin();
    // Inserts at the selection's start when something is selected, otherwise at the caret, clamped
    // to the text length; selected text is kept, not replaced.
    const InsertionResult inserted =
        InsertAtCaret(d.input, d.selection.InsertionPoint(d.input.size()), text, tailLimit);
    SetInput(inserted.text);
    PlaceCaret(inserted.caret);
    d.focusInput = true;
    d.activateWindow = true;
    return d;
}

const Display& CalculatorModel::InsertStorage(TextField storage) {
    // Insert has already called Begin; clearing the marker afterwards overrides the " " that
    // SetInput set when the text changed.
    Insert(Field(storage), CalculatorTailLimit);
    display_.marker.clear();
    return display_;
}

const Display& CalculatorModel::ResultTo(TextField field) {
    Begin();
    // Copies the texts as displayed, so the field gets the rounded result rather than
    // resultValue_.
    Field(field) = display_.result + display_.units;
    return display_;
}

const Display& CalculatorModel::ClearInput() {
    Display& d = Begin();
    d.input.clear();
    d.marker.clear();
    PlaceCaret(0);
    return d;
}

const Display& CalculatorModel::ClearResult() {
    Display& d = Begin();
    d.announceResult = !d.result.empty();
    d.result.clear();
    d.units.clear();
    d.marker.clear();
    return d;
}

const Display& CalculatorModel::ClearAll() {
    // ClearResult's Begin drops the caret request ClearInput made, so the caret is placed again
    // below.
    ClearInput();
    ClearResult();
    display_.aa.clear();
    display_.bb.clear();
    display_.w1.clear();
    PlaceCaret(0);
    return display_;
}

} // namespace tarvik
