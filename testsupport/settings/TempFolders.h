// The two settings folders, "program" and "user", inside one temporary folder that is removed
// afterwards; counts how often the settings code asked for them.
#pragma once

#include "TempFolder.h"
#include "settings/Settings.h"

#include <filesystem>

namespace mirtaz::testing {

class TempFolders final : public SettingsFolders {
public:
    TempFolders() {
        std::filesystem::create_directories(Path("program"));
        std::filesystem::create_directories(Path("user"));
    }
    std::filesystem::path ProgramFolder() const override {
        ++Asked;
        return Path("program");
    }
    std::filesystem::path UserConfigFolder() const override {
        ++Asked;
        return Path("user");
    }
    std::filesystem::path Path(const char* sub) const { return folder_.Path() / sub; }
    mutable int Asked = 0;

private:
    TempFolder folder_;
};

} // namespace mirtaz::testing
