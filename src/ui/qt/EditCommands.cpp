/*
 * Copies the calculator's display caption to the clipboard and pastes clipboard text into the
 * calculator, showing an information message when the clipboard cannot be written or read.
 */
#include "EditCommands.h"

namespace mirtaz::qt {

namespace {

const QString CopyFailedMessage = QStringLiteral("クリップボードの書込に失敗しました。");
const QString PasteFailedMessage = QStringLiteral("クリップボードの取得に失敗しました。");

} // namespace

void CopyDisplay(const Calculator& calculator, ClipboardService& clipboard,
                 MessageService& messages) {
    if (!clipboard.PutText(QString::fromStdU16String(calculator.Display().lblDisp))) {
        messages.Information(CopyFailedMessage);
    }
}

void PasteClipboard(Calculator& calculator, ClipboardService& clipboard, MessageService& messages) {
    const std::optional<QString> text = clipboard.GetText();
    if (!text) {
        messages.Information(PasteFailedMessage);
        return;
    }
    // QString stores UTF-16 code units, so its buffer is viewed as char16_t; size() counts code
    // units, not characters.
    calculator.Paste(std::u16string_view(reinterpret_cast<const char16_t*>(text->utf16()),
                                         static_cast<std::size_t>(text->size())));
}

} // namespace mirtaz::qt
