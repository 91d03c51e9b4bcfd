// The real launcher starts the program itself, without a shell and without waiting: quotes,
// spaces, "$(...)" and bytes of a legacy encoding in an argument arrive unchanged and run nothing.
#include "TempFolder.h"
#include "ui/SystemLauncher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <sys/stat.h>

namespace mirtaz::ui {
namespace {

namespace fs = std::filesystem;
using mirtaz::testing::ReadBytes;
using mirtaz::testing::TempFolder;
using mirtaz::testing::WriteBytes;

// Waits up to 10 s for `file` to appear.
bool Appears(const fs::path& file) {
    for (int i = 0; i < 200 && !fs::exists(file); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return fs::exists(file);
}

TEST(SystemLauncher, PassesTheArgumentsUnchangedWithoutAShellAndDoesNotWait) {
    const TempFolder folder;
    const fs::path record = folder.Path() / "args";
    const fs::path viewer = folder.Path() / "viewer";
    // Writes its arguments once it has slept: the launcher must not wait for it.
    WriteBytes(viewer,
               "#!/bin/sh\nsleep 3\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"" +
                   record.string() + "\"\n");
    ASSERT_EQ(chmod(viewer.c_str(), 0700), 0);

    const fs::path argument = "/tmp/a \"b\" 'c' $(touch injected)/\x83\x7E\x83\x8B/Mirtaz.html";
    SystemLauncher launcher;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(launcher.StartDetached(viewer, {argument}));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    ASSERT_TRUE(Appears(record));
    EXPECT_EQ(ReadBytes(record), "1\n" + argument.native() + "\n");
    EXPECT_FALSE(fs::exists(folder.Path() / "injected"));
    EXPECT_FALSE(fs::exists("injected"));
}

TEST(SystemLauncher, LooksForANameWithoutAFolderInThePath) {
    SystemLauncher launcher;
    EXPECT_TRUE(launcher.StartDetached("true", {}));
    EXPECT_FALSE(launcher.StartDetached("mirtaz-no-such-program", {}));
}

TEST(SystemLauncher, ReportsAProgramThatCannotBeStarted) {
    const TempFolder folder;
    const fs::path notExecutable = folder.Path() / "viewer";
    WriteBytes(notExecutable, "#!/bin/sh\n");
    SystemLauncher launcher;
    EXPECT_FALSE(launcher.StartDetached("/nonexistent/viewer", {}));
    EXPECT_FALSE(launcher.StartDetached(notExecutable, {}));
    EXPECT_FALSE(launcher.StartDetached(folder.Path(), {})) << "a folder";
}

} // namespace
} // namespace mirtaz::ui
