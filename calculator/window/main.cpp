#include "calculator_model.h"
#include "calculator_window.h"
#include "conversion_window.h"
#include "latin1_text.h"
#include "message_box.h"
#include "tarvik_application.h"

int main(int argc, char** argv) {
    // The calculator's state and the engine's tables exist before any window.
    tarvik::CalculatorModel model(
        [](const std::string& message) { tarvik::ShowMessage(tarvik::FromLatin1(message)); });

    // Qt 6 scales every window to the screen's pixel density by itself.
    tarvik::TarvikApplication application(argc, argv);

    tarvik::TForm2 form2(model);
    tarvik::TForm3 form3(
        [&form2](const QString& text, int tailLimit) { form2.InsertAtCaret(text, tailLimit); });
    form2.AttachConversionWindow(&form3);

    form2.show();
    return tarvik::TarvikApplication::exec();
}
