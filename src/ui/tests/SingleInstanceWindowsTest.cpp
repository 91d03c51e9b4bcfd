// The single-instance lock on Windows: a named mutex of the user's in the session, held as long
// as its owner lives. Two locks of one process stand for two copies of the program.
#include "ui/SingleInstance.h"

#include <gtest/gtest.h>

#include <memory>

namespace mirtaz::ui {
namespace {

TEST(SystemInstanceLock, TheFirstCopyRunsTheSecondEndsAndTheNextRunsOnceTheFirstHasEnded) {
    auto first = std::make_unique<SystemInstanceLock>();
    ASSERT_TRUE(first->Acquire());
    EXPECT_TRUE(first->Acquire()) << "asking again keeps the claim";
    {
        SystemInstanceLock second;
        EXPECT_FALSE(second.Acquire());
    }
    first.reset();
    SystemInstanceLock next;
    EXPECT_TRUE(next.Acquire());
}

} // namespace
} // namespace mirtaz::ui
