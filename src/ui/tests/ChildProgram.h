// A real program run by a test: its environment, working folder and user chosen by the test,
// its standard output read line by line.
#pragma once

#include "OtherUser.h"

#include <cerrno>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mirtaz::ui::testing {

using mirtaz::testing::CanActAsOtherUser;
using mirtaz::testing::OtherGid;
using mirtaz::testing::OtherUid;

struct ProgramStart {
    std::string Program;
    std::vector<std::string> Arguments;
    std::vector<std::string> Environment; // the whole environment, "NAME=value"
    std::string WorkingFolder;            // empty: the test's own
    bool AsOtherUser = false;
};

class ChildProgram {
public:
    explicit ChildProgram(const ProgramStart& start) {
        int in[2];
        int out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
            return;
        }
        std::vector<std::string> argv{start.Program};
        argv.insert(argv.end(), start.Arguments.begin(), start.Arguments.end());
        std::vector<char*> args;
        for (std::string& a : argv) {
            args.push_back(a.data());
        }
        args.push_back(nullptr);
        std::vector<std::string> envCopy = start.Environment;
        std::vector<char*> env;
        for (std::string& e : envCopy) {
            env.push_back(e.data());
        }
        env.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            if ((!start.WorkingFolder.empty() && chdir(start.WorkingFolder.c_str()) != 0) ||
                (start.AsOtherUser &&
                 (setgroups(0, nullptr) != 0 || setgid(OtherGid) != 0 || setuid(OtherUid) != 0))) {
                _exit(126);
            }
            execve(args[0], args.data(), env.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
    }
    ~ChildProgram() {
        Kill();
        CloseInput();
        if (fromChild_ >= 0) {
            close(fromChild_);
        }
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // The next line the program writes, without its line end; empty at the end of its output.
    std::string ReadLine() {
        std::string line;
        char c = 0;
        while (fromChild_ >= 0) {
            const ssize_t got = read(fromChild_, &c, 1);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0 || c == '\n') {
                break;
            }
            line.push_back(c);
        }
        return line;
    }

    // Closes its input and waits for its end: its exit status, or -1 when a signal ended it.
    int Finish() {
        CloseInput();
        return Wait();
    }

    void Kill() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            Wait();
        }
    }

private:
    void CloseInput() {
        if (toChild_ >= 0) {
            close(toChild_);
            toChild_ = -1;
        }
    }
    int Wait() {
        if (!status_) {
            int status = 0;
            status_ = pid_ > 0 && waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)
                          ? WEXITSTATUS(status)
                          : -1;
        }
        return *status_;
    }

    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::optional<int> status_;
};

} // namespace mirtaz::ui::testing
