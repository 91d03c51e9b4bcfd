// The Edit menu's commands: copy the display, paste a time or angle. Both run outside the key
// dispatcher; a clipboard that fails is reported in a message box and changes nothing else.
#pragma once

#include "engine/Calculator.h"
#include "ui/Services.h"

#include <string_view>

namespace mirtaz::ui {

inline constexpr std::u16string_view CopyFailedMessage = u"クリップボードの書込に失敗しました。";
inline constexpr std::u16string_view PasteFailedMessage = u"クリップボードの取得に失敗しました。";

// Puts the lblDisp caption (the cut text, not the tooltip's) on the clipboard; reports a
// clipboard that did not take it.
void CopyDisplay(const Calculator& calculator, ClipboardService& clipboard,
                 MessageService& messages);

// Reads the clipboard's text into the calculator (Calculator::Paste); a clipboard with nothing
// to paste pastes the empty text, which reads as 0. An owner that did not deliver is reported,
// and then nothing changes; a read the user cancelled changes nothing and says nothing.
void PasteClipboard(Calculator& calculator, ClipboardService& clipboard, MessageService& messages);

} // namespace mirtaz::ui
