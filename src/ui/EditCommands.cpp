#include "ui/EditCommands.h"

namespace mirtaz::ui {

void CopyDisplay(const Calculator& calculator, ClipboardService& clipboard,
                 MessageService& messages) {
    if (!clipboard.PutText(calculator.Display().lblDisp)) {
        messages.Information(CopyFailedMessage);
    }
}

void PasteClipboard(Calculator& calculator, ClipboardService& clipboard, MessageService& messages) {
    const ClipboardText read = clipboard.GetText();
    switch (read.Outcome) {
    case ClipboardText::Result::Text:
        calculator.Paste(read.Text);
        return;
    case ClipboardText::Result::Nothing:
        calculator.Paste(u"");
        return;
    case ClipboardText::Result::NotDelivered:
        break;
    }
    messages.Information(PasteFailedMessage);
}

} // namespace mirtaz::ui
