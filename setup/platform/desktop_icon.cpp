#include "desktop_icon.h"

#include "desktop_shortcut.h"
#include "install_layout.h"
#include "replacement_file.h"

namespace tarvik::setup {

std::string CreateDesktopIcon(const std::filesystem::path& mainFolder) {
    const auto desktop = DesktopFolderPath();
    std::string failure;
    std::error_code error;
    if (!desktop) {
        failure = "the system names no desktop folder";
    } else if (!std::filesystem::is_directory(*desktop, error)) {
        failure = "the desktop folder " + PathText(*desktop) + " does not exist";
    } else {
        failure = CreateShellLink(*desktop / ShortcutFileName, ShortcutDescription,
                                  ShortcutTarget(mainFolder), "", mainFolder,
                                  mainFolder / IconFileName, 0);
    }
    return failure.empty() ? "Icon created" : "The icon was not created: " + failure + ".";
}

} // namespace tarvik::setup
