#include "ui/SystemLauncher.h"

namespace mirtaz::ui {

namespace {

// Quoted so that CommandLineToArgvW and the C runtime give the text back unchanged: a quote is
// escaped with a backslash, and backslashes are doubled only before a quote or the closing one.
std::u16string Quoted(const std::u16string& text) {
    std::u16string quoted = u"\"";
    std::size_t backslashes = 0;
    for (const char16_t c : text) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, u'\\');
    return quoted + u'"';
}

} // namespace

std::u16string CommandLine(const std::filesystem::path& program,
                           const std::vector<std::filesystem::path>& arguments) {
    // The program's name takes no escapes: quoted only when a blank would end it.
    std::u16string line = program.u16string();
    if (line.find_first_of(u" \t") != std::u16string::npos) {
        line = u'"' + line + u'"';
    }
    for (const std::filesystem::path& argument : arguments) {
        line += u' ';
        line += Quoted(argument.u16string());
    }
    return line;
}

} // namespace mirtaz::ui
