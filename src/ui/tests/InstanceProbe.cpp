// Takes the program's single-instance lock as the program does and says whether this copy may
// start: "alone" (exit 0) or "another" (exit 3). With "hold", keeps the lock until its input
// ends.
#include "ui/SingleInstance.h"

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    mirtaz::ui::SystemInstanceLock instance;
    const bool alone = instance.Acquire();
    std::puts(alone ? "alone" : "another");
    std::fflush(stdout);
    if (alone && argc > 1 && std::strcmp(argv[1], "hold") == 0) {
        while (std::getchar() != EOF) {
        }
    }
    return alone ? 0 : 3;
}
