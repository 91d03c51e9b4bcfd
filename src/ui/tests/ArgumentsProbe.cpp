// Writes the arguments it was started with, as the system's parser reads its command line, to
// the file named by its first argument: one UTF-8 line each after it, then "end".
#include <cstdio>
#include <string>

#include <windows.h>

#include <shellapi.h>

namespace {

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.resize(bytes.size() - 1);
    return bytes;
}

} // namespace

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count < 2) {
        return 2;
    }
    const std::wstring record = arguments[1];
    const std::wstring partial = record + L".tmp";
    FILE* out = _wfopen(partial.c_str(), L"wb");
    if (out == nullptr) {
        return 1;
    }
    for (int i = 2; i < count; ++i) {
        std::fprintf(out, "%s\n", Utf8(arguments[i]).c_str());
    }
    std::fprintf(out, "end\n");
    std::fclose(out);
    LocalFree(arguments);
    return MoveFileW(partial.c_str(), record.c_str()) != 0 ? 0 : 1;
}
