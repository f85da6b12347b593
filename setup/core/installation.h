#pragma once

#include "setup/core/step_outcome.h"

#include <filesystem>
#include <functional>
#include <string>

namespace tarvik::setup {

// One installation of the calculator and its steps: the setup program's windows work only
// through this, as the calculator's window works through its model.
class Installation {
  public:
    // Makes the shortcuts to the installed calculator (the platform's part) and says how it went.
    using IconStep = std::function<StepOutcome(const std::filesystem::path& mainFolder)>;

    // The main folder is the one holding the setup program; whether the calculator program is
    // still in it is tested now, once.
    Installation(std::filesystem::path mainFolder, IconStep createIcon);

    const std::filesystem::path& MainFolder() const { return mainFolder_; }
    // The calculator has not been installed yet: its program file can be opened for reading and
    // writing in the main folder.
    bool ProgramInMainFolder() const { return programInMainFolder_; }

    // "Setting up in <main folder>", said before the test.
    static std::string SettingUpMessage(const std::filesystem::path& mainFolder);
    StepOutcome MoveProgramIntoPgm() const;
    TextOutcome ReadMe() const;
    StepOutcome CreateIcon() const;

  private:
    std::filesystem::path mainFolder_;
    bool programInMainFolder_;
    IconStep createIcon_;
};

} // namespace tarvik::setup
