/*
 * Decides the setup program's flow from the state of the main folder. The constructor tests once
 * whether the program file is still there. Continue then moves it into PGM and picks the next
 * screen from the outcome. ReadMe and CreateIcon hand the same folder to the read-me reader and
 * the icon step.
 */
#include "setup/core/installation.h"

#include "setup/core/install_steps.h"
#include "setup/core/path_text.h"

namespace tarvik::setup {

// mainFolder_ is declared before programInMainFolder_, so the test reads the stored path and not
// the moved-from parameter.
Installation::Installation(std::filesystem::path mainFolder, IconStep createIcon)
    : mainFolder_(std::move(mainFolder)), programInMainFolder_(ProgramIsInMainFolder(mainFolder_)),
      createIcon_(std::move(createIcon)) {}

std::string Installation::SettingUpMessage(const std::filesystem::path& mainFolder) {
    return "Setting up in " + PathText(mainFolder);
}

std::string Installation::WelcomeText() const {
    return programInMainFolder_
               ? "You have already chosen a main directory for Tarvik when it was uncompressed"
               : "Reinstall --- files are already in place.";
}

FlowStep Installation::Continue() const {
    if (!programInMainFolder_) {
        return {{"Finished"}, NextScreen::End};
    }
    const StepOutcome moved = MoveProgramIntoPgm();
    switch (moved.result) {
    case StepResult::Failed:
        return {{moved.message, "File missing or other problem"}, NextScreen::End};
    // A partial move keeps the user on the welcome window to mend the problem and continue again.
    case StepResult::PartlyDone:
        return {{moved.message}, NextScreen::Welcome};
    case StepResult::Done:
        break;
    }
    return {{}, NextScreen::ReadMe};
}

FlowStep Installation::AfterReadMe() {
    return {{"Finished"}, NextScreen::End};
}

StepOutcome Installation::MoveProgramIntoPgm() const {
    return setup::MoveProgramIntoPgm(mainFolder_);
}

TextOutcome Installation::ReadMe() const {
    return ReadReadMe(mainFolder_);
}

StepOutcome Installation::CreateIcon() const {
    return createIcon_(mainFolder_);
}

} // namespace tarvik::setup
