#pragma once

#include "calculator/model/calculator_model.h"

#include <QObject>
#include <QString>

#include <utility>

namespace tarvik {

// The calculator as both of its windows meet it: it owns the model, runs their commands on it
// and tells every observer what came of each, in order: a message first (shown before anything
// changes), then the state to show, then what happens once (the input line's focus and caret,
// the window to bring forward, the result to announce) and whether the unit conversion window
// is wanted on the screen or off it.
class CalculatorController : public QObject {
    Q_OBJECT

  public:
    explicit CalculatorController(QObject* parent = nullptr);

    // Runs a command of the model with its arguments and tells the observers.
    template <typename... Parameters, typename... Arguments>
    void Do(const Display& (CalculatorModel::*command)(Parameters...), Arguments&&... arguments) {
        const bool conversionShown = model_.Shown().ConversionShown();
        Tell((model_.*command)(std::forward<Arguments>(arguments)...), conversionShown);
    }
    // Use Units switched by its key: the unit conversion window that opens leaves the keyboard
    // where it was.
    void SwitchUseUnitsKeepingKeyboard();
    // The input line's caret and selection as the user left them: nothing to show.
    void SelectionSeen(InputSelection selection) { model_.SelectionSeen(selection); }

    const Display& Shown() const { return model_.Shown(); }
    const CalculatorModel& Model() const { return model_; }

  signals:
    void messageRaised(const QString& message);
    void stateChanged(const tarvik::Display& display);
    void effectsDue(const tarvik::Display& display);
    void conversionWindowWanted(bool shown, bool takesKeyboard);

  private:
    void Tell(const Display& display, bool conversionShownBefore);

    CalculatorModel model_;
    bool keyboardStays_ = false;
};

} // namespace tarvik
