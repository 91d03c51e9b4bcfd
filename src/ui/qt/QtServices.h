// The platform services that Qt provides on Linux: the clipboard and the message box.
#pragma once

#include "ClipboardReader.h"
#include "ui/Services.h"

#include <QPointer>

class QMimeData;

namespace mirtaz::qt {

class QtClipboardService final : public ui::ClipboardService {
public:
    // Qt reports no error when another program holds the clipboard: the text is read back to
    // know whether it arrived.
    bool PutText(std::u16string_view text) override;
    // Read over X11 or Wayland by the program's own readers (ClipboardReader.h).
    ui::ClipboardText GetText() override;
    void CancelGetText() override;

private:
    ClipboardWait wait_;
    QPointer<const QMimeData> silentOffer_;
};

class QtMessageService final : public ui::MessageService {
public:
    void Information(std::u16string_view text) override;
};

} // namespace mirtaz::qt
