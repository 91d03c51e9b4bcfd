// Reading the system clipboard's plain text, telling a clipboard with nothing to paste from an
// owner that did not deliver (ui::ClipboardText). Each platform reads in its own file.
#pragma once

#include "ui/Services.h"

#include <QByteArrayView>
#include <QStringConverter>

#include <string>

namespace mirtaz::qt {

using ui::ClipboardText;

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

// `bytes` in `encoding` as UTF-16, decoded in one pass: a pasted text may be a hundred megabytes.
std::u16string DecodedText(QByteArrayView bytes, QStringConverter::Encoding encoding);

} // namespace mirtaz::qt
