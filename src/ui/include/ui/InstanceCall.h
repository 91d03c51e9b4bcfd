// A second start's call on the running copy over the single-instance lock's socket (Linux): the
// running copy accepts calls from processes of its own user only and reads each without waiting,
// so that a caller that sends too much, too little or nothing at all costs it nothing; the caller
// waits for the answer a bounded time.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mirtaz::ui {

class InstanceCall {
public:
    // The next call waiting on `listening` (SystemInstanceLock::CallHandle) from a process of this
    // user's; calls from other users' processes are closed unread and unanswered. Nothing when no
    // call waits, or after a batch of other users' calls (the socket is then still readable).
    static std::unique_ptr<InstanceCall> Accept(int listening);

    ~InstanceCall();
    InstanceCall(const InstanceCall&) = delete;
    InstanceCall& operator=(const InstanceCall&) = delete;

    // Becomes readable when more of the message has come or the caller has ended it.
    int Handle() const { return fd_; }

    enum class Progress {
        Waiting,  // the caller has not yet ended its message
        Complete, // the caller has ended its message: Message() holds it
        Broken,   // longer than MaxStartMessage, or the connection failed
    };
    // Reads what has come, without waiting.
    Progress Read();
    const std::string& Message() const { return message_; }
    // Sends `answer` without waiting (a short answer fits the socket's buffer whole); the call is
    // over.
    void Answer(std::string_view answer);

private:
    explicit InstanceCall(int fd) : fd_(fd) {}
    int fd_;
    std::string message_;
};

// The caller's side, on a connected socket that does not block: sends `message`, ends it, and
// reads the answer until the running copy closes the call. Nothing when the two together take
// longer than `patience`, the connection fails, or the answer is longer than MaxStartMessage.
std::optional<std::string> Converse(int connection, std::string_view message,
                                    std::chrono::milliseconds patience);

} // namespace mirtaz::ui
