// The Edit menu's commands: copy the display, paste a time or angle.
#pragma once

#include "Services.h"
#include "engine/Calculator.h"

namespace mirtaz::qt {

// Puts the lblDisp caption on the clipboard; reports a failure in a message box.
void CopyDisplay(const Calculator& calculator, ClipboardService& clipboard,
                 MessageService& messages);

// Reads the clipboard's text into the calculator (Calculator::Paste); reports a clipboard that
// could not be read in a message box and then changes nothing.
void PasteClipboard(Calculator& calculator, ClipboardService& clipboard, MessageService& messages);

} // namespace mirtaz::qt
