#pragma once

#include <filesystem>
#include <string>

namespace tarvik::setup {

// Puts the shortcut to the installed calculator on the desktop and returns what to tell the
// user: "Icon created", or why the icon was not created. No desktop folder is ever created.
std::string CreateDesktopIcon(const std::filesystem::path& mainFolder);

} // namespace tarvik::setup
