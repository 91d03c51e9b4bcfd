// A second start's call as the running copy reads it, never waiting, and as the caller waits for
// the answer, never longer than its patience: a message in pieces, one too long, a running copy
// that does not answer or answers too much.
#include "ui/InstanceCall.h"
#include "ui/SecondStart.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace mirtaz::ui {
namespace {

using namespace std::chrono_literals;

// A listening socket of the test's own, and connections to it that do not block.
class Line {
public:
    Line() {
        address_.sun_family = AF_UNIX;
        const std::string name = "mirtaz-test/call/" + std::to_string(getpid());
        name.copy(address_.sun_path + 1, name.size());
        length_ = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        listening_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        EXPECT_EQ(bind(listening_, reinterpret_cast<const sockaddr*>(&address_), length_), 0);
        EXPECT_EQ(listen(listening_, 4), 0);
    }
    ~Line() {
        close(listening_);
        if (caller_ >= 0) {
            close(caller_);
        }
    }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    int Listening() const { return listening_; }
    // The caller's end of a new call.
    int Call() {
        caller_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        EXPECT_EQ(connect(caller_, reinterpret_cast<const sockaddr*>(&address_), length_), 0);
        return caller_;
    }
    void Send(std::string_view bytes) const {
        EXPECT_EQ(send(caller_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }

private:
    sockaddr_un address_{};
    socklen_t length_ = 0;
    int listening_ = -1;
    int caller_ = -1;
};

TEST(InstanceCall, ReadsAMessageInPiecesWithoutWaitingAndSendsTheAnswer) {
    Line line;
    EXPECT_EQ(InstanceCall::Accept(line.Listening()), nullptr) << "no call yet";
    const int caller = line.Call();
    const auto call = InstanceCall::Accept(line.Listening());
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->Read(), InstanceCall::Progress::Waiting) << "nothing sent yet";
    line.Send("mirtaz-start\nx1");
    EXPECT_EQ(call->Read(), InstanceCall::Progress::Waiting);
    line.Send("1 :0\n");
    shutdown(caller, SHUT_WR);
    EXPECT_EQ(call->Read(), InstanceCall::Progress::Complete);
    EXPECT_EQ(call->Message(), "mirtaz-start\nx11 :0\n");
    call->Answer("shown\n");
    char answer[16] = {};
    EXPECT_EQ(recv(caller, answer, sizeof answer, 0), 6);
    EXPECT_EQ(std::string(answer), "shown\n");
    EXPECT_EQ(recv(caller, answer, sizeof answer, 0), 0) << "the call is over";
}

TEST(InstanceCall, BreaksOffAMessageOverTheBound) {
    Line line;
    line.Call();
    const auto call = InstanceCall::Accept(line.Listening());
    ASSERT_NE(call, nullptr);
    line.Send(std::string(MaxStartMessage + 1, 'x'));
    EXPECT_EQ(call->Read(), InstanceCall::Progress::Broken);
    EXPECT_LE(call->Message().size(), MaxStartMessage);
}

TEST(Converse, GivesUpOnARunningCopyThatDoesNotAnswer) {
    Line line; // accepts nothing: the call waits in its queue
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(Converse(line.Call(), "mirtaz-start\n", 300ms).has_value());
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_GE(waited, 300ms);
    EXPECT_LT(waited, 3s);
}

TEST(Converse, RefusesAnAnswerOverTheBound) {
    Line line;
    const int caller = line.Call();
    const int runner = accept(line.Listening(), nullptr, nullptr);
    ASSERT_GE(runner, 0);
    const std::string answer(MaxStartMessage + 1, 'x');
    ASSERT_EQ(send(runner, answer.data(), answer.size(), 0), static_cast<ssize_t>(answer.size()));
    shutdown(runner, SHUT_WR);
    EXPECT_FALSE(Converse(caller, "mirtaz-start\n", 3s).has_value());
    close(runner);
}

} // namespace
} // namespace mirtaz::ui
