#include "calculator/controller/calculator_controller.h"
#include "calculator/window/calculator_window.h"
#include "calculator/window/tarvik_application.h"
#include "conversion/window/conversion_window.h"
#include "qtsupport/latin1_text.h"
#include "qtsupport/message_box.h"

int main(int argc, char** argv) {
    // The calculator's state and the engine's tables exist before any window.
    tarvik::CalculatorController calculator;

    // Qt 6 scales every window to the screen's pixel density by itself.
    tarvik::TarvikApplication application(argc, argv);

    tarvik::TForm2 form2(calculator);
    tarvik::TForm3 form3(calculator);

    form2.show();
    return tarvik::TarvikApplication::exec();
}
