#pragma once

#include "setup/core/step_outcome.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tarvik::setup {

// Where the setup windows go after a step.
enum class NextScreen {
    Welcome, // the welcome window stays: the user may mend what went wrong and try again
    ReadMe,  // the finishing window, with the read-me text and Create Icon
    End,     // setup ends
};

// What the windows show after a step: its messages in order, then the next screen.
struct FlowStep {
    std::vector<std::string> messages;
    NextScreen next = NextScreen::End;
};

// One installation of the calculator, its steps and the way from one to the next: the setup
// program's windows only show what this decides, as the calculator's window shows its model.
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
    // The welcome window's text for the state found at start.
    std::string WelcomeText() const;

    // Continue on the welcome window: the program moves into PGM where it is still in the main
    // folder; then the read-me, or the end ("Finished" when there was nothing to move).
    FlowStep Continue() const;
    // The finishing window has closed.
    static FlowStep AfterReadMe();

    StepOutcome MoveProgramIntoPgm() const;
    TextOutcome ReadMe() const;
    StepOutcome CreateIcon() const;

  private:
    std::filesystem::path mainFolder_;
    bool programInMainFolder_;
    IconStep createIcon_;
};

} // namespace tarvik::setup
