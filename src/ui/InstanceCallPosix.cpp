#include "ui/InstanceCall.h"

#include "DescriptorPosix.h"
#include "ui/SecondStart.h"

#include <cerrno>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mirtaz::ui {

namespace {

constexpr int MaxRefusedAtOnce = 64;

bool WouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

} // namespace

std::unique_ptr<InstanceCall> InstanceCall::Accept(int listening) {
    // Other users' calls are closed a batch at a time, so that a stream of them leaves the event
    // loop its turns; the listening socket stays readable for the rest.
    for (int refused = 0; refused < MaxRefusedAtOnce; ++refused) {
        Descriptor call(accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (call.Get() < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return nullptr;
        }
        // Any user can connect to an abstract socket: another user's process is told nothing and
        // moves no window.
        ucred peer{};
        socklen_t size = sizeof peer;
        if (getsockopt(call.Get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
            peer.uid == geteuid()) {
            return std::unique_ptr<InstanceCall>(new InstanceCall(call.Release()));
        }
    }
    return nullptr;
}

InstanceCall::~InstanceCall() {
    close(fd_);
}

InstanceCall::Progress InstanceCall::Read() {
    char buffer[1024];
    for (;;) {
        const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
        if (got > 0) {
            if (message_.size() + static_cast<std::size_t>(got) > MaxStartMessage) {
                return Progress::Broken;
            }
            message_.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0) {
            return Progress::Complete;
        } else if (errno != EINTR) {
            return WouldBlock() ? Progress::Waiting : Progress::Broken;
        }
    }
}

void InstanceCall::Answer(std::string_view answer) {
    // A caller that has gone no longer needs the answer.
    [[maybe_unused]] const ssize_t sent =
        send(fd_, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(fd_, SHUT_RDWR);
}

std::optional<std::string> Converse(int connection, std::string_view message,
                                    std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + patience;
    // Until `events` may happen on the connection, or the patience is over.
    const auto wait = [connection, deadline](short events) {
        for (;;) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) {
                return false;
            }
            pollfd watched{connection, events, 0};
            const int ready = poll(&watched, 1, static_cast<int>(left));
            if (ready > 0) {
                return true; // an error or the other side's end shows in the next call
            }
            if (ready == 0 || errno != EINTR) {
                return false;
            }
        }
    };
    while (!message.empty()) {
        const ssize_t sent = send(connection, message.data(), message.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            message.remove_prefix(static_cast<std::size_t>(sent));
        } else if (sent < 0 && errno != EINTR && !(WouldBlock() && wait(POLLOUT))) {
            return std::nullopt;
        }
    }
    shutdown(connection, SHUT_WR);
    std::string answer;
    char buffer[512];
    for (;;) {
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got > 0) {
            answer.append(buffer, static_cast<std::size_t>(got));
            if (answer.size() > MaxStartMessage) {
                return std::nullopt;
            }
        } else if (got == 0) {
            return answer;
        } else if (errno != EINTR && !(WouldBlock() && wait(POLLIN))) {
            return std::nullopt;
        }
    }
}

} // namespace mirtaz::ui
