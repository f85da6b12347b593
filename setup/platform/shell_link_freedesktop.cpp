#include "desktop_entry.h"
#include "desktop_shortcut.h"

#include <QStandardPaths>

#include <fstream>

namespace tarvik::setup {

void InitializeShell() {}
void UninitializeShell() {}

std::optional<std::filesystem::path> DesktopFolderPath() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(desktop.toStdString());
}

std::string CreateShellLink(const std::filesystem::path& linkFile, const std::string& description,
                            const std::filesystem::path& target, const std::string& arguments,
                            const std::filesystem::path& workingFolder,
                            const std::filesystem::path& iconFile, int /*iconIndex*/) {
    const std::string text =
        DesktopEntryText({linkFile.stem().string(), description, target.string(), arguments,
                          workingFolder.string(), iconFile.string()});
    {
        std::ofstream file(linkFile, std::ios::binary | std::ios::trunc);
        if (!file || !file.write(text.data(), static_cast<std::streamsize>(text.size())) ||
            !file.flush()) {
            return "cannot write " + linkFile.string();
        }
    }
    std::error_code error;
    std::filesystem::permissions(linkFile,
                                 std::filesystem::perms::owner_exec |
                                     std::filesystem::perms::group_exec |
                                     std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add, error);
    return error ? "cannot make " + linkFile.string() + " executable: " + error.message()
                 : std::string();
}

} // namespace tarvik::setup
