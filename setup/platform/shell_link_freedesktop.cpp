/*
 * The freedesktop side of the shortcut calls. User folders come from HOME, XDG_DATA_HOME and Qt's
 * standard paths, and a shortcut is a desktop entry written through ReplacementFile and made
 * executable before Commit. ShellSession has nothing to do here.
 */
#include "setup/core/path_text.h"
#include "setup/core/replacement_file.h"
#include "setup/platform/desktop_entry.h"
#include "setup/platform/desktop_shortcut.h"

#include <QFile>
#include <QStandardPaths>
#include <cstdlib>

namespace tarvik::setup {

ShellSession::ShellSession() = default;
ShellSession::~ShellSession() = default;

namespace {

// Without a home folder the user's folders would be guessed relative to "/" ("//Desktop") or
// to wherever setup was started.
std::optional<std::filesystem::path> HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        return std::nullopt;
    }
    return std::filesystem::path(home);
}

const char* const NoHome = "HOME does not name a home folder (it is not set to an absolute path)";

} // namespace

UserFolder DesktopFolderPath() {
    if (!HomeFolder()) {
        return {std::nullopt, NoHome};
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (folder.isEmpty()) {
        return {std::nullopt, "the system names no desktop folder"};
    }
    // QFile::encodeName turns Qt's text back into the system's file name bytes.
    return {std::filesystem::path(QFile::encodeName(folder).toStdString()), ""};
}

// A relative XDG_DATA_HOME counts as unset, as freedesktop systems agree.
UserFolder ApplicationsFolderPath() {
    const auto home = HomeFolder();
    if (!home) {
        return {std::nullopt, NoHome};
    }
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::filesystem::path base = data != nullptr && data[0] == '/'
                                           ? std::filesystem::path(data)
                                           : *home / ".local" / "share";
    // The folder is only named here; SaveMenuEntry creates it.
    return {base / "applications", ""};
}

StepOutcome CreateShellLink(const std::filesystem::path& linkFile, const std::string& description,
                            const std::filesystem::path& target, const std::string& arguments,
                            const std::filesystem::path& workingFolder,
                            const std::filesystem::path& iconFile, int /*iconIndex*/) {
    // The entry's Name is the link file's stem, so calc.desktop shows as calc.
    const std::string text =
        DesktopEntryText({linkFile.stem().string(), description, target.string(), arguments,
                          workingFolder.string(), iconFile.string()});
    // The whole text is checked at once, so a field holding bytes that are not UTF-8 fails the
    // step before anything is written.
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
    // Each call runs only if the one before it succeeded, and the permissions go onto the
    // temporary file so they are in place before Commit.
    if (file.IsOpen() && file.Write(text.data(), text.size()) && file.Finish()) {
        std::filesystem::permissions(file.TemporaryPath(), launchable, error);
        if (!error && file.Commit()) {
            return {};
        }
    }
    // A permissions error is reported in preference to the file's own error.
    return StepOutcome::Failed("cannot write " + PathText(linkFile) + ": " +
                               (error ? error : file.Error()).message());
}

} // namespace tarvik::setup
