/*
 * Saves the installed calculator's shortcut on the user's desktop and, where the system names an
 * applications menu folder, in that folder as well. Both results are merged into one outcome whose
 * message reads as sentences. The desktop folder is written into only when it already exists,
 * while the menu folder is created first. Both shortcuts come from CreateShellLink with the same
 * name, description, target, working folder and icon.
 */
#include "setup/platform/desktop_icon.h"

#include "setup/core/install_layout.h"
#include "setup/core/path_text.h"
#include "setup/platform/desktop_shortcut.h"

namespace tarvik::setup {

namespace {

StepOutcome SaveShortcutIn(const std::filesystem::path& folder,
                           const std::filesystem::path& mainFolder) {
    // The link gets no arguments, starts in the main folder and takes its icon from the main
    // folder's icon file at index 0.
    return CreateShellLink(folder / ShortcutFileName, ShortcutDescription,
                           ShortcutTarget(mainFolder), "", mainFolder, mainFolder / IconFileName,
                           0);
}

StepOutcome SaveDesktopShortcut(const std::filesystem::path& mainFolder) {
    const UserFolder desktop = DesktopFolderPath();
    std::error_code error;
    if (!desktop.path) {
        return StepOutcome::Failed(desktop.whyNone);
    }
    // With the error_code form, a desktop that cannot be examined reads as not a folder and is
    // reported as missing instead of throwing.
    if (!std::filesystem::is_directory(*desktop.path, error)) {
        return StepOutcome::Failed("the desktop folder " + PathText(*desktop.path) +
                                   " does not exist");
    }
    return SaveShortcutIn(*desktop.path, mainFolder);
}

StepOutcome SaveMenuEntry(const std::filesystem::path& applications,
                          const std::filesystem::path& mainFolder) {
    std::error_code error;
    std::filesystem::create_directories(applications, error);
    if (error) {
        return StepOutcome::Failed("cannot create the folder " + PathText(applications) + ": " +
                                   error.message());
    }
    return SaveShortcutIn(applications, mainFolder);
}

} // namespace

StepOutcome CreateDesktopIcon(const std::filesystem::path& mainFolder) {
    const StepOutcome icon = SaveDesktopShortcut(mainFolder);
    StepOutcome outcome{icon.result, icon.Done()
                                         ? "Icon created"
                                         : "The icon was not created: " + icon.message + "."};
    const UserFolder applications = ApplicationsFolderPath();
    // Only a system with no menu folder at all (empty whyNone) keeps the desktop result alone; a
    // system lacking a usable HOME still reports a failed menu entry.
    if (!applications.path && applications.whyNone.empty()) {
        return outcome;
    }
    const StepOutcome menu = applications.path ? SaveMenuEntry(*applications.path, mainFolder)
                                               : StepOutcome::Failed(applications.whyNone);
    if (!menu.Done()) {
        // Example: icon done and menu failed gives "Icon created. The menu entry was not created:
        // why."; icon failed and menu done gives "The icon was not created: why. The menu entry
        // was created."
        outcome.message +=
            (icon.Done() ? ". " : " ") + ("The menu entry was not created: " + menu.message + ".");
    } else if (!icon.Done()) {
        outcome.message += " The menu entry was created.";
    }
    // Either of the two is a shortcut the user can start the calculator from.
    outcome.result = icon.Done() && menu.Done()   ? StepResult::Done
                     : icon.Done() || menu.Done() ? StepResult::PartlyDone
                                                  : StepResult::Failed;
    return outcome;
}

} // namespace tarvik::setup
