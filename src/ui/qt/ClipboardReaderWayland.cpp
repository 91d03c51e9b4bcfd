#include "ClipboardReader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <array>

namespace mirtaz::qt {

ClipboardText ReadWaylandClipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr) {
        return {};
    }
    // One transfer of one named type: Qt reads until the source closes, and gives up after a
    // second in which nothing arrives; asked for plain text it would try two types in turn.
    const QStringList formats = data->formats();
    for (const char* type : std::array{"text/plain;charset=utf-8", "text/plain"}) {
        if (formats.contains(QLatin1String(type))) {
            const QByteArray bytes = data->data(QLatin1String(type));
            // Qt reads a source that fell silent as an empty text.
            if (bytes.isEmpty()) {
                return {ClipboardText::Result::NotDelivered, {}};
            }
            return {ClipboardText::Result::Text, DecodedText(bytes, QStringConverter::Utf8)};
        }
    }
    return {};
}

} // namespace mirtaz::qt
