#pragma once

#include <filesystem>
#include <string>

namespace tarvik::setup {

// A path as text for a message: UTF-8 on Windows, the system's bytes elsewhere (a folder name
// need not be UTF-8 there).
inline std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

} // namespace tarvik::setup
