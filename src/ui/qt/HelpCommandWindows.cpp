// Windows: the compiled help beside the program, opened by the system's help viewer.
#include "HelpCommand.h"

namespace mirtaz::qt {

HelpViewer PlatformHelpViewer(const QString& programFolder) {
    return {QStringLiteral("hh"), HelpFilePath(programFolder, QStringLiteral("Mirtaz.chm"))};
}

} // namespace mirtaz::qt
