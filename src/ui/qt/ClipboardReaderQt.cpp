/*
 * Holds the one-pass decoder into UTF-16 and the reader through Qt's clipboard, which returns a
 * default result when nothing offers text.
 */
#include "ClipboardReader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace mirtaz::qt {

std::u16string DecodedText(QByteArrayView bytes, QStringConverter::Encoding encoding) {
    QStringDecoder decoder(encoding);
    // Sized at the decoder's upper bound, then cut to what it wrote, so the text is decoded
    // straight into the string returned.
    std::u16string text(static_cast<std::size_t>(decoder.requiredSpace(bytes.size())), u'\0');
    auto* start = reinterpret_cast<QChar*>(text.data());
    text.resize(static_cast<std::size_t>(decoder.appendToBuffer(start, bytes) - start));
    return text;
}

ClipboardText ReadQtClipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        return {};
    }
    return {ClipboardText::Result::Text, data->text().toStdU16String()};
}

} // namespace mirtaz::qt
