#include "ui/PlatformFolders.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirtaz::ui {

namespace fs = std::filesystem;

namespace {

fs::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? fs::path(value) : fs::path();
}

// The folder, or the nearest of its parents that exists, is the user's: whatever is made there
// is made in the user's own place.
bool UsersOwn(const fs::path& folder) {
    for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
        struct stat st {};
        if (stat(at.c_str(), &st) == 0) {
            return S_ISDIR(st.st_mode) && st.st_uid == geteuid();
        }
        if (errno != ENOENT || at == at.parent_path()) {
            return false;
        }
    }
    return false;
}

fs::path OwnFromEnvironment(const char* name) {
    const fs::path folder = AbsoluteFromEnvironment(name);
    return !folder.empty() && UsersOwn(folder) ? folder : fs::path();
}

} // namespace

fs::path AccountHomeFolder() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') {
        return {};
    }
    return found->pw_dir;
}

namespace {

// Root owns the system's folders too: only its home folder tells its own apart.
bool InsideRootsHome(const fs::path& folder) {
    std::error_code ec;
    const fs::path home = fs::canonical(AccountHomeFolder(), ec);
    if (ec || home.empty() || home == home.root_path()) {
        return false;
    }
    const fs::path inside = fs::canonical(folder, ec).lexically_relative(home);
    return !ec && !inside.empty() && *inside.begin() != "..";
}

} // namespace

fs::path HomeFolder() {
    const fs::path home = OwnFromEnvironment("HOME");
    return home.empty() ? AccountHomeFolder() : home;
}

fs::path PlatformFolders::ProgramFolder() const {
    // The link holds the executable's path in the bytes the file system uses.
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : program.parent_path();
}

fs::path PlatformFolders::PortableFolder() const {
    const fs::path folder = ProgramFolder();
    struct stat st {};
    if (folder.empty() || stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != geteuid()) {
        return {};
    }
    return geteuid() != 0 || InsideRootsHome(folder) ? folder : fs::path();
}

fs::path PlatformFolders::UserConfigFolder() const {
    fs::path base = OwnFromEnvironment("XDG_CONFIG_HOME");
    if (base.empty()) {
        const fs::path home = HomeFolder();
        if (home.empty()) {
            return {};
        }
        base = home / ".config";
    }
    return base / "Mirtaz";
}

} // namespace mirtaz::ui
