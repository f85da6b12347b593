#include "desktop_icon.h"

#include "desktop_shortcut.h"
#include "install_layout.h"
#include "replacement_file.h"

namespace tarvik::setup {

namespace {

std::string SaveShortcutIn(const std::filesystem::path& folder,
                           const std::filesystem::path& mainFolder) {
    return CreateShellLink(folder / ShortcutFileName, ShortcutDescription,
                           ShortcutTarget(mainFolder), "", mainFolder, mainFolder / IconFileName,
                           0);
}

std::string SaveDesktopShortcut(const std::filesystem::path& mainFolder) {
    const auto desktop = DesktopFolderPath();
    std::error_code error;
    if (!desktop) {
        return "the system names no desktop folder";
    }
    if (!std::filesystem::is_directory(*desktop, error)) {
        return "the desktop folder " + PathText(*desktop) + " does not exist";
    }
    return SaveShortcutIn(*desktop, mainFolder);
}

std::string SaveMenuEntry(const std::filesystem::path& applications,
                          const std::filesystem::path& mainFolder) {
    std::error_code error;
    std::filesystem::create_directories(applications, error);
    if (error) {
        return "cannot create the folder " + PathText(applications) + ": " + error.message();
    }
    return SaveShortcutIn(applications, mainFolder);
}

} // namespace

std::string CreateDesktopIcon(const std::filesystem::path& mainFolder) {
    const std::string iconFailure = SaveDesktopShortcut(mainFolder);
    std::string report =
        iconFailure.empty() ? "Icon created" : "The icon was not created: " + iconFailure + ".";
    if (const auto applications = ApplicationsFolderPath()) {
        const std::string menuFailure = SaveMenuEntry(*applications, mainFolder);
        if (!menuFailure.empty()) {
            report += (iconFailure.empty() ? ". " : " ") +
                      ("The menu entry was not created: " + menuFailure + ".");
        } else if (!iconFailure.empty()) {
            report += " The menu entry was created.";
        }
    }
    return report;
}

} // namespace tarvik::setup
