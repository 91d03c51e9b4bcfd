// The single-instance lock on Windows: a named mutex of the user's in the session, held as long
// as its owner lives. Two locks of one process stand for two copies of the program.
#include "ui/SingleInstance.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include <sddl.h>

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

std::wstring OwnSid() {
    HANDLE token = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    wchar_t* text = nullptr;
    if (GetTokenInformation(token, TokenUser, buffer.data(), size, &size) != 0) {
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text);
    }
    CloseHandle(token);
    std::wstring sid = text != nullptr ? text : L"";
    LocalFree(text);
    return sid;
}

// Held as another program of the session would hold a mutex of that name.
class HeldMutex {
public:
    explicit HeldMutex(const std::wstring& name)
        : mutex_(CreateMutexW(nullptr, FALSE, name.c_str())) {}
    ~HeldMutex() { CloseHandle(mutex_); }
    HeldMutex(const HeldMutex&) = delete;
    HeldMutex& operator=(const HeldMutex&) = delete;

private:
    HANDLE mutex_;
};

// The mutex carries the user's SID: another user's copy in the same session does not stop this
// user's, while this user's own does.
TEST(SystemInstanceLock, OnlyACopyOfTheSameUserCounts) {
    const std::wstring sid = OwnSid();
    ASSERT_FALSE(sid.empty());
    {
        const HeldMutex others(L"Local\\Mirtaz-S-1-5-21-1111111111-2222222222-3333333333-1001");
        SystemInstanceLock lock;
        EXPECT_TRUE(lock.Acquire()) << "another user's copy";
    }
    const HeldMutex own(L"Local\\Mirtaz-" + sid);
    SystemInstanceLock lock;
    EXPECT_FALSE(lock.Acquire()) << "this user's copy";
}

} // namespace
} // namespace mirtaz::ui
