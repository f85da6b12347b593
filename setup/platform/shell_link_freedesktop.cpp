#include "setup/core/replacement_file.h"
#include "setup/platform/desktop_entry.h"
#include "setup/platform/desktop_shortcut.h"

#include <QFile>
#include <QStandardPaths>

namespace tarvik::setup {

void InitializeShell() {}
void UninitializeShell() {}

namespace {

std::optional<std::filesystem::path> StandardFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

} // namespace

std::optional<std::filesystem::path> DesktopFolderPath() {
    return StandardFolder(QStandardPaths::DesktopLocation);
}

std::optional<std::filesystem::path> ApplicationsFolderPath() {
    return StandardFolder(QStandardPaths::ApplicationsLocation);
}

StepOutcome CreateShellLink(const std::filesystem::path& linkFile, const std::string& description,
                            const std::filesystem::path& target, const std::string& arguments,
                            const std::filesystem::path& workingFolder,
                            const std::filesystem::path& iconFile, int /*iconIndex*/) {
    const std::string text =
        DesktopEntryText({linkFile.stem().string(), description, target.string(), arguments,
                          workingFolder.string(), iconFile.string()});
    if (!IsUtf8(text)) {
        return StepOutcome::Failed("the folder name " + PathText(workingFolder) +
                                   " is not UTF-8 text, which a desktop entry cannot hold");
    }
    // Launchers start only an entry that its owner may execute.
    const auto launchable =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
        std::filesystem::perms::owner_exec | std::filesystem::perms::group_read |
        std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
        std::filesystem::perms::others_exec;
    ReplacementFile file(linkFile);
    std::error_code error;
    if (file.IsOpen() && file.Write(text.data(), text.size()) && file.Finish()) {
        std::filesystem::permissions(file.TemporaryPath(), launchable, error);
        if (!error && file.Commit()) {
            return {};
        }
    }
    return StepOutcome::Failed("cannot write " + PathText(linkFile) + ": " +
                               (error ? error : file.Error()).message());
}

} // namespace tarvik::setup
