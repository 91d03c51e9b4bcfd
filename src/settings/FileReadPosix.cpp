/*
 * Reads a file through a plain descriptor, closed when the object dies; a failed open leaves -1,
 * which IsOpen and Read report.
 */
#include "FileRead.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace mirtaz {

struct ReadOnlyFile::Handle {
    int Fd = -1;
};

ReadOnlyFile::ReadOnlyFile(const std::filesystem::path& file)
    : handle_(std::make_unique<Handle>()) {
    // The descriptor is not inherited by child processes, and a terminal device opened here does
    // not become the controlling terminal.
    handle_->Fd = open(file.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
}

ReadOnlyFile::~ReadOnlyFile() {
    if (handle_->Fd >= 0) {
        close(handle_->Fd);
    }
}

bool ReadOnlyFile::IsOpen() const {
    return handle_->Fd >= 0;
}

std::ptrdiff_t ReadOnlyFile::Read(char* data, std::size_t size) {
    if (handle_->Fd < 0) {
        return -1;
    }
    // A read interrupted by a signal is retried.
    for (;;) {
        const ssize_t got = read(handle_->Fd, data, size);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

} // namespace mirtaz
