#include "ClipboardReader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace mirtaz::qt {

ClipboardText ReadQtClipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        return {};
    }
    return {ClipboardText::Result::Text, data->text().toStdU16String()};
}

} // namespace mirtaz::qt
