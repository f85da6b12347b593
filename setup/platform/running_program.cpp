/*
 * Finds the running setup program's own file by asking the system first; if that fails, argv0 is
 * made absolute against the current folder.
 */
#include "setup/platform/running_program.h"

#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace tarvik::setup {

std::filesystem::path RunningProgramPath(const char* argv0) {
#ifdef _WIN32
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            break;
        }
        // A result equal to the buffer size means the name was cut short, so the buffer doubles
        // (260, then 520, and so on) until the name fits.
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(name.size() * 2);
    }
#else
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return path;
    }
#endif
    std::error_code ignored;
    return std::filesystem::absolute(argv0 != nullptr ? argv0 : "", ignored);
}

} // namespace tarvik::setup
