#include "ClipboardReader.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>

#include <array>

namespace mirtaz::qt {

namespace {

// How long Qt's Wayland reader waits for a source's next bytes before it gives up: an empty
// text that came sooner is one the source sent.
constexpr qint64 QtPatienceMs = 1000;

} // namespace

ClipboardText ReadWaylandClipboardText(QPointer<const QMimeData>& silentOffer) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr) {
        return {};
    }
    if (data == silentOffer) {
        return {ClipboardText::Result::NotDelivered, {}};
    }
    // One transfer of one named type: Qt reads until the source closes, and gives up after a
    // second in which nothing arrives; asked for plain text it would try two types in turn.
    const QStringList formats = data->formats();
    for (const char* type : std::array{"text/plain;charset=utf-8", "text/plain"}) {
        if (formats.contains(QLatin1String(type))) {
            QElapsedTimer waited;
            waited.start();
            const QByteArray bytes = data->data(QLatin1String(type));
            if (!bytes.isEmpty()) {
                return {ClipboardText::Result::Text, DecodedText(bytes, QStringConverter::Utf8)};
            }
            if (waited.elapsed() < QtPatienceMs) {
                return {ClipboardText::Result::Text, {}};
            }
            silentOffer = data;
            return {ClipboardText::Result::NotDelivered, {}};
        }
    }
    return {};
}

} // namespace mirtaz::qt
