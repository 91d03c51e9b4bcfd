/*
 * Windows reads clipboard text through Qt's reader, with no owner check.
 */
#include "ui/ClipboardReader.h"

namespace mirtaz::ui {

ClipboardText ReadClipboardText() {
    return ReadQtClipboardText();
}

} // namespace mirtaz::ui
