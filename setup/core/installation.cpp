#include "setup/core/installation.h"

#include "setup/core/installer.h"
#include "setup/core/replacement_file.h"

namespace tarvik::setup {

Installation::Installation(std::filesystem::path mainFolder, IconStep createIcon)
    : mainFolder_(std::move(mainFolder)), programInMainFolder_(ProgramIsInMainFolder(mainFolder_)),
      createIcon_(std::move(createIcon)) {}

std::string Installation::SettingUpMessage(const std::filesystem::path& mainFolder) {
    return "Setting up in " + PathText(mainFolder);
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
