#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace tarvik {

// Makes a file impossible to delete while it lives: its folder unchangeable (even for root), or
// the file held open without leave to delete it.
class UndeletableFile {
  public:
    explicit UndeletableFile(const std::filesystem::path& file) : folder_(file.parent_path()) {
#ifdef _WIN32
        file_ = _wfopen(file.c_str(), L"rb");
#else
        immutable_ = std::system(("chattr +i '" + folder_.string() + "' 2>/dev/null").c_str()) == 0;
        if (!immutable_) {
            std::filesystem::permissions(folder_,
                                         std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_write |
                                             std::filesystem::perms::others_write,
                                         std::filesystem::perm_options::remove);
        }
#endif
    }
    ~UndeletableFile() {
#ifdef _WIN32
        std::fclose(file_);
#else
        if (immutable_) {
            // Nothing more can be done here if it fails; the folder's removal will say so.
            [[maybe_unused]] const int status =
                std::system(("chattr -i '" + folder_.string() + "'").c_str());
        }
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
#endif
    }
    UndeletableFile(const UndeletableFile&) = delete;
    UndeletableFile& operator=(const UndeletableFile&) = delete;

  private:
    std::filesystem::path folder_;
#ifdef _WIN32
    std::FILE* file_ = nullptr;
#else
    bool immutable_ = false;
#endif
};

} // namespace tarvik
