#pragma once

#include <filesystem>

namespace tarvik::setup {

// The distribution folder: the setup program, the calculator program file (until it is moved
// into PGM), the icon and the read-me text.
#ifdef _WIN32
inline constexpr const char* ProgramFileName = "Tarvik25.exe";
inline constexpr const char* ShortcutFileName = "Tarvik25.lnk";
inline constexpr const char* ShortcutTargetName = "Tarvik25.EXE";
#else
inline constexpr const char* ProgramFileName = "Tarvik25";
inline constexpr const char* ShortcutFileName = "Tarvik25.desktop";
inline constexpr const char* ShortcutTargetName = "Tarvik25";
#endif
inline constexpr const char* ProgramFolderName = "PGM";
inline constexpr const char* ReadMeFileName = "README.txt";
inline constexpr const char* IconFileName = "Tarvik25.ICO";
inline constexpr const char* ShortcutDescription = "Tarvik";

inline std::filesystem::path ProgramInMainFolderPath(const std::filesystem::path& mainFolder) {
    return mainFolder / ProgramFileName;
}

inline std::filesystem::path ProgramFolderPath(const std::filesystem::path& mainFolder) {
    return mainFolder / ProgramFolderName;
}

// File names compare without regard to case on Windows, so this names the moved program there.
inline std::filesystem::path ShortcutTarget(const std::filesystem::path& mainFolder) {
    return ProgramFolderPath(mainFolder) / ShortcutTargetName;
}

} // namespace tarvik::setup
