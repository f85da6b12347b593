#pragma once

#include "calculator/model/calculator_model.h"

#include <QObject>
#include <QString>

#include <utility>

namespace tarvik {

// The calculator as both of its windows meet it: it owns the model, runs their commands on it
// and tells every observer what came of each, in order: a message first (shown before anything
// changes), then the state to show, then what happens once (the input line's focus and caret,
// the window to bring forward, the result to announce), and the switches that changed: whether
// the unit conversion window is wanted on the screen or off it, and which way its ratios turn.
class CalculatorController : public QObject {
    Q_OBJECT

  public:
    explicit CalculatorController(QObject* parent = nullptr);

    // Runs a command of the model with its arguments and tells the observers.
    template <typename... Parameters, typename... Arguments>
    void Do(const Display& (CalculatorModel::*command)(Parameters...), Arguments&&... arguments) {
        const Switches before = SwitchesOf(model_.Shown());
        Tell((model_.*command)(std::forward<Arguments>(arguments)...), before);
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
    void ratiosTurned(bool inverse);

  private:
    // What a window changes only when the command changes it.
    struct Switches {
        bool conversionShown;
        bool inverse;
    };
    static Switches SwitchesOf(const Display& display) {
        return {display.ConversionShown(), display.inverse};
    }
    void Tell(const Display& display, Switches before);

    CalculatorModel model_;
    bool keyboardStays_ = false;
};

} // namespace tarvik
