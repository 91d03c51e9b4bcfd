#include "ui/EditCommands.h"

#include <utility>

namespace mirtaz::ui {

void CopyDisplay(const Calculator& calculator, ClipboardService& clipboard,
                 MessageService& messages) {
    if (!clipboard.PutText(calculator.Display().lblDisp)) {
        messages.Information(CopyFailedMessage);
    }
}

void PasteClipboard(Calculator& calculator, ClipboardService& clipboard, MessageService& messages) {
    ClipboardText read = clipboard.GetText();
    switch (read.Outcome) {
    case ClipboardText::Result::Text:
        // A pasted text may be a hundred megabytes: the engine cleans it where it lies.
        calculator.Paste(std::move(read.Text));
        return;
    case ClipboardText::Result::Nothing:
        calculator.Paste(u"");
        return;
    case ClipboardText::Result::Cancelled:
        return;
    case ClipboardText::Result::NotDelivered:
        break;
    }
    messages.Information(PasteFailedMessage);
}

} // namespace mirtaz::ui
