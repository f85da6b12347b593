#include "finishing_window.h"
#include "installer.h"
#include "running_program.h"
#include "setup_messages.h"
#include "welcome_window.h"

int main(int argc, char** argv) {
    tarvik::setup::SetupApplication application(argc, argv);

    const auto session = tarvik::setup::BeginSetup(
        tarvik::setup::RunningProgramPath(argc > 0 ? argv[0] : nullptr), tarvik::setup::Tell);
    tarvik::setup::TForm1 form1(session.MainFolder);
    tarvik::setup::TForm0 form0(session, form1);

    form0.show();
    form0.raise();
    form0.activateWindow();
    return tarvik::setup::SetupApplication::exec();
}
