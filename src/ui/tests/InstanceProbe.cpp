// Takes the program's single-instance lock as the program does and says whether this copy may
// start: "alone" (exit 0) or "another" (exit 3).
// With "hold", keeps the lock until its input ends and answers each second start's call as a
// copy on another display would ("elsewhere", display "probe"), printing each message it got as
// "call: <message>", its line feeds written "|".
// Refused, tells the running copy of a start on the display ":probe" and prints its answer as
// "answer: <answer>", or "answer: none".
#include "ui/InstanceCall.h"
#include "ui/SecondStart.h"
#include "ui/SingleInstance.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include <poll.h>
#include <unistd.h>

namespace {

using namespace mirtaz::ui;

void Say(const char* what, std::string text) {
    std::replace(text.begin(), text.end(), '\n', '|');
    std::printf("%s: %s\n", what, text.c_str());
    std::fflush(stdout);
}

// Reads the call's message, waiting a second at most, and answers it.
void Answer(InstanceCall& call) {
    for (int waits = 0; waits < 10; ++waits) {
        switch (call.Read()) {
        case InstanceCall::Progress::Waiting: {
            pollfd watched{call.Handle(), POLLIN, 0};
            poll(&watched, 1, 100);
            continue;
        }
        case InstanceCall::Progress::Complete:
            Say("call", call.Message());
            call.Answer(EncodeAnswer({false, "probe"}));
            return;
        case InstanceCall::Progress::Broken:
            return;
        }
    }
}

void Hold(SystemInstanceLock& instance) {
    for (;;) {
        pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {instance.CallHandle(), POLLIN, 0}};
        if (poll(watched, 2, -1) < 0) {
            continue;
        }
        if (watched[0].revents != 0) {
            char c = 0;
            if (read(STDIN_FILENO, &c, 1) <= 0) {
                return;
            }
        }
        if (watched[1].revents != 0) {
            while (auto call = InstanceCall::Accept(instance.CallHandle())) {
                Answer(*call);
            }
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    SystemInstanceLock instance;
    const bool alone = instance.Acquire();
    std::puts(alone ? "alone" : "another");
    std::fflush(stdout);
    if (!alone) {
        SecondStart start;
        start.On.X11 = ":probe";
        const auto answer = instance.Tell(EncodeStart(start), std::chrono::seconds(5));
        Say("answer", answer.value_or("none"));
        return 3;
    }
    if (argc > 1 && std::strcmp(argv[1], "hold") == 0) {
        Hold(instance);
    }
    return 0;
}
