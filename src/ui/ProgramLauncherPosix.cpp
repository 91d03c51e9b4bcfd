// POSIX: the program is started by a child of its own that ends at once, so that it is adopted
// by the system rather than left for this program to wait for, and runs in a session of its own.
// File names pass as the bytes the file system holds, whatever their encoding.
#include "ui/SystemLauncher.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace mirtaz::ui {

namespace fs = std::filesystem;

namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// A name without a slash is looked for in PATH, as a shell would; empty when it is nowhere.
std::string Resolve(const fs::path& program) {
    const std::string& name = program.native();
    if (name.empty() || name.find('/') != std::string::npos) {
        return name;
    }
    const char* variable = std::getenv("PATH");
    const std::string_view path = variable != nullptr ? variable : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        // An empty entry is the working folder.
        const std::string folder(start == end ? std::string_view(".")
                                              : path.substr(start, end - start));
        const std::string candidate = folder + '/' + name;
        if (IsExecutableFile(candidate)) {
            return candidate;
        }
        start = end + 1;
    }
    return {};
}

} // namespace

bool SystemLauncher::StartDetached(const fs::path& program,
                                   const std::vector<fs::path>& arguments) {
    // Everything the children need is made before they exist: between fork and exec only calls
    // that are safe in a copy of a program with threads.
    const std::string file = Resolve(program);
    if (file.empty()) {
        return false;
    }
    std::vector<std::string> texts{program.native()};
    for (const fs::path& argument : arguments) {
        texts.push_back(argument.native());
    }
    std::vector<char*> argv;
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);

    // The grandchild reports a failed exec through the pipe; a successful one closes it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        setsid();
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            execve(file.c_str(), argv.data(), environ);
            const int error = errno;
            [[maybe_unused]] const ssize_t written = write(report[1], &error, sizeof error);
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got = 0;
    do {
        got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

} // namespace mirtaz::ui
