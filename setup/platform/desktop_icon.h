#pragma once

#include "setup/core/step_outcome.h"

#include <filesystem>

namespace tarvik::setup {

// Puts the shortcut to the installed calculator on the desktop, and where the desktop has an
// applications menu the same entry there. The message says "Icon created" when all went well,
// otherwise which was not created and why. No desktop folder is ever created; the menu's folder
// is, as freedesktop systems expect.
StepOutcome CreateDesktopIcon(const std::filesystem::path& mainFolder);

} // namespace tarvik::setup
