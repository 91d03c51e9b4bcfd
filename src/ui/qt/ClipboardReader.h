// Reading the system clipboard's plain text, telling a clipboard with nothing to paste from an
// owner that did not deliver. Each platform reads in its own file.
#pragma once

#include <QString>

namespace mirtaz::qt {

struct ClipboardText {
    enum class Result {
        Text,         // `text` is what the owner sent
        Nothing,      // no owner, or no text among the formats it offers: an empty paste
        NotDelivered, // the owner offered text and then sent none, sent no text, or fell silent
    };
    Result result = Result::Nothing;
    QString text;
};

// The clipboard's plain text. An owner that shows no sign of life for 1.5 s (on Wayland Qt's own
// second) has not delivered; a transfer that keeps delivering is read to its end. While it
// waits on X11 the program's windows repaint (a Wayland compositor keeps their last picture),
// and keyboard and mouse input waits for the paste to finish.
ClipboardText ReadClipboardText();

// The platforms' readers, chosen by ReadClipboardText; each needs a QGuiApplication.
// X11: the CLIPBOARD selection converted over a connection of the reader's own.
ClipboardText ReadX11ClipboardText();
// Wayland, through Qt: an offered text that arrives empty counts as not delivered, since Qt
// reads a source that fell silent as an empty text.
ClipboardText ReadWaylandClipboardText();
// Any other platform, through Qt's clipboard.
ClipboardText ReadQtClipboardText();

} // namespace mirtaz::qt
