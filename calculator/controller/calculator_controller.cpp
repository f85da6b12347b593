/*
 * Runs model commands and relays each resulting display as signals: the message if there is one,
 * the state, the one-time effects, and then only those switches whose values differ from before
 * the command.
 */
#include "calculator/controller/calculator_controller.h"

#include "qtsupport/latin1_text.h"

#include <QScopedValueRollback>

namespace tarvik {

CalculatorController::CalculatorController(QObject* parent) : QObject(parent) {}

void CalculatorController::Tell(const Display& display, Switches before) {
    if (display.message) {
        emit messageRaised(FromLatin1(*display.message));
    }
    emit stateChanged(display);
    emit effectsDue(display);
    // The switch shows and hides the window; its own close box only hides it.
    if (display.ConversionShown() != before.conversionShown) {
        emit conversionWindowWanted(display.ConversionShown(), !keyboardStays_);
    }
    if (display.inverse != before.inverse) {
        emit ratiosTurned(display.inverse);
    }
}

void CalculatorController::SwitchUseUnitsKeepingKeyboard() {
    // keyboardStays_ is true only during this Do, so a conversion window opened by it gets
    // takesKeyboard false; the rollback restores the previous value on return.
    const QScopedValueRollback keep(keyboardStays_, true);
    Do(&CalculatorModel::UseUnitsToggled, !model_.Shown().settings.UseUnits);
}

} // namespace tarvik
