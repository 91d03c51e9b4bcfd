// The real launcher on Windows: the program starts with each argument read back unchanged by
// the system's parser, and is not waited for.
#include "TempFolder.h"
#include "TestPaths.h"
#include "ui/SystemLauncher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace mirtaz::ui {
namespace {

namespace fs = std::filesystem;

bool Appears(const fs::path& file) {
    for (int i = 0; i < 400 && !fs::exists(file); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return fs::exists(file);
}

TEST(SystemLauncher, StartsTheProgramWithItsArgumentsReadBackUnchanged) {
    const mirtaz::testing::TempFolder folder;
    const fs::path record = folder.Path() / L"args";
    const fs::path probe =
        fs::absolute(mirtaz::testing::PathFromEnvironment("MIRTAZ_ARGUMENTS_PROBE"))
            .make_preferred();
    SystemLauncher launcher;
    ASSERT_TRUE(launcher.StartDetached(
        probe, {record, LR"(C:\Program Files\ミルタズ\Mirtaz.chm)", LR"(C:\)", L"say \"hi\""}));
    ASSERT_TRUE(Appears(record));
    EXPECT_EQ(mirtaz::testing::ReadBytes(record),
              "C:\\Program Files\\ミルタズ\\Mirtaz.chm\nC:\\\nsay \"hi\"\nend\n");
}

TEST(SystemLauncher, ReportsAProgramThatCannotBeStarted) {
    SystemLauncher launcher;
    EXPECT_FALSE(launcher.StartDetached(L"C:\\nonexistent\\viewer.exe", {}));
}

} // namespace
} // namespace mirtaz::ui
