#pragma once

#include "setup/core/step_outcome.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tarvik::setup {

// The shell for this thread: COM on Windows, nothing to do elsewhere.
void InitializeShell();
void UninitializeShell();

// The current user's desktop folder, when the system names one.
std::optional<std::filesystem::path> DesktopFolderPath();

// The current user's folder of application menu entries, where the desktop has one (freedesktop
// systems: $XDG_DATA_HOME/applications); none on Windows.
std::optional<std::filesystem::path> ApplicationsFolderPath();

// Saves a shortcut to target as linkFile: a shell link on Windows, a desktop entry elsewhere.
// A failure's message says why it was not saved, to be put into a sentence.
StepOutcome CreateShellLink(const std::filesystem::path& linkFile, const std::string& description,
                            const std::filesystem::path& target, const std::string& arguments,
                            const std::filesystem::path& workingFolder,
                            const std::filesystem::path& iconFile, int iconIndex);

} // namespace tarvik::setup
