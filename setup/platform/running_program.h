#pragma once

#include <filesystem>

namespace tarvik::setup {

// The file of the running program as the system names it, every byte kept (a folder name need
// not be valid UTF-8); argv0 serves where the system cannot tell.
std::filesystem::path RunningProgramPath(const char* argv0);

} // namespace tarvik::setup
