// A fresh folder for a test of the platform code, open to every user so that a program run as
// another user can reach what the test puts in it; removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace mirtaz::ui::testing {

class PlatformTestFolder {
public:
    PlatformTestFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "mirtaz-platform-XXXXXX");
        if (mkdtemp(name.data()) != nullptr) {
            path_ = name;
            chmod(name.c_str(), 0755);
        }
    }
    ~PlatformTestFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    PlatformTestFolder(const PlatformTestFolder&) = delete;
    PlatformTestFolder& operator=(const PlatformTestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // A folder in it, with the owner and mode given.
    std::filesystem::path Folder(const std::string& name, mode_t mode, uid_t uid = geteuid(),
                                 gid_t gid = getegid()) const {
        const std::filesystem::path folder = path_ / name;
        std::filesystem::create_directories(folder);
        if (chown(folder.c_str(), uid, gid) != 0 || chmod(folder.c_str(), mode) != 0) {
            return {};
        }
        return folder;
    }

private:
    std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace mirtaz::ui::testing
