#pragma once

#include <filesystem>
#include <string>

namespace tarvik::setup {

// Puts the shortcut to the installed calculator on the desktop, and where the desktop has an
// applications menu the same entry there, and returns what to tell the user: "Icon created" when
// all went well, otherwise which was not created and why. No desktop folder is ever created; the
// menu's folder is, as freedesktop systems expect.
std::string CreateDesktopIcon(const std::filesystem::path& mainFolder);

} // namespace tarvik::setup
