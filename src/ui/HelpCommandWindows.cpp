// Windows: the compiled help beside the program, opened by the system's help viewer.
#include "ui/HelpCommand.h"

namespace mirtaz::ui {

HelpViewer PlatformHelpViewer(const std::filesystem::path& programFolder) {
    std::filesystem::path file = programFolder / L"Mirtaz.chm";
    return {L"hh", file.make_preferred()};
}

} // namespace mirtaz::ui
