// Windows: the program is started with its window shown normally, and neither waited for nor
// kept: both handles are closed at once.
#include "ui/SystemLauncher.h"

#include <string>

#include <windows.h>

namespace mirtaz::ui {

bool SystemLauncher::StartDetached(const std::filesystem::path& program,
                                   const std::vector<std::filesystem::path>& arguments) {
    const std::u16string line = CommandLine(program, arguments);
    // CreateProcessW may write into the command line.
    std::wstring buffer(line.begin(), line.end());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process) == 0) {
        return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace mirtaz::ui
