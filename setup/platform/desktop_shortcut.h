#pragma once

#include "setup/core/step_outcome.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tarvik::setup {

// The shell for this thread while the object lives: COM on Windows, nothing elsewhere.
class ShellSession {
  public:
    ShellSession();
    // Windows ends COM here, so it stays a destructor of its own everywhere.
    ~ShellSession(); // NOLINT(performance-trivially-destructible)
    ShellSession(const ShellSession&) = delete;
    ShellSession& operator=(const ShellSession&) = delete;
};

// A folder of the current user's, or why the system names none (empty where it has no such
// folder at all, as Windows has no menu entry folder).
struct UserFolder {
    std::optional<std::filesystem::path> path;
    std::string whyNone;
};

// The current user's desktop folder.
UserFolder DesktopFolderPath();

// The current user's folder of application menu entries, where the desktop has one (freedesktop
// systems: $XDG_DATA_HOME/applications, or ~/.local/share/applications where XDG_DATA_HOME is
// not an absolute path); none on Windows.
UserFolder ApplicationsFolderPath();

// Saves a shortcut to target as linkFile: a shell link on Windows, a desktop entry elsewhere.
// A failure's message says why it was not saved, to be put into a sentence.
StepOutcome CreateShellLink(const std::filesystem::path& linkFile, const std::string& description,
                            const std::filesystem::path& target, const std::string& arguments,
                            const std::filesystem::path& workingFolder,
                            const std::filesystem::path& iconFile, int iconIndex);

} // namespace tarvik::setup
