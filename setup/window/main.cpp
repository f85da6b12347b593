/*
 * Starts setup: finds the folder the setup program runs from and says it is setting up there. It
 * then builds the installation with CreateDesktopIcon as its icon step and shows the welcome
 * window under the event loop.
 */
#include "qtsupport/guarded_application.h"
#include "setup/core/installation.h"
#include "setup/platform/desktop_icon.h"
#include "setup/platform/running_program.h"
#include "setup/window/finishing_window.h"
#include "setup/window/setup_messages.h"
#include "setup/window/welcome_window.h"

int main(int argc, char** argv) {
    tarvik::GuardedApplication application(argc, argv, QStringLiteral("setup"),
                                           QMessageBox::Information);

    using tarvik::setup::Installation;
    const auto mainFolder =
        tarvik::setup::RunningProgramPath(argc > 0 ? argv[0] : nullptr).parent_path();
    tarvik::setup::Tell(Installation::SettingUpMessage(mainFolder));
    // form1 is made before form0, which holds a reference to it, so form1 outlives form0.
    const Installation installation(mainFolder, tarvik::setup::CreateDesktopIcon);
    tarvik::setup::TForm1 form1(installation);
    tarvik::setup::TForm0 form0(installation, form1);

    form0.show();
    form0.raise();
    form0.activateWindow();
    return tarvik::GuardedApplication::exec();
}
