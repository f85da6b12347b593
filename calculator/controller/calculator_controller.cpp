#include "calculator/controller/calculator_controller.h"

#include "qtsupport/latin1_text.h"

#include <QScopedValueRollback>

namespace tarvik {

CalculatorController::CalculatorController(QObject* parent) : QObject(parent) {}

void CalculatorController::Tell(const Display& display, bool conversionShownBefore) {
    if (display.message) {
        emit messageRaised(FromLatin1(*display.message));
    }
    emit stateChanged(display);
    emit effectsDue(display);
    // The switch shows and hides the window; its own close box only hides it.
    if (display.ConversionShown() != conversionShownBefore) {
        emit conversionWindowWanted(display.ConversionShown(), !keyboardStays_);
    }
}

void CalculatorController::SwitchUseUnitsKeepingKeyboard() {
    const QScopedValueRollback keep(keyboardStays_, true);
    Do(&CalculatorModel::UseUnitsToggled, !model_.Shown().settings.UseUnits);
}

} // namespace tarvik
