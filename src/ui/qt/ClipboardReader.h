// Reading the system clipboard's plain text, telling a clipboard with nothing to paste from an
// owner that did not deliver (ui::ClipboardText). Each platform reads in its own file.
#pragma once

#include "ui/Services.h"

#include <QByteArrayView>
#include <QPointer>
#include <QStringConverter>

#include <cstddef>
#include <string>

class QEventLoop;
class QMimeData;

namespace mirtaz::qt {

using ui::ClipboardText;

// How a read waits for the clipboard's owner: in an event loop of its own, in which the
// program's events run, the user's input included (the session holds that input until the paste
// has ended), so that the user can cancel the read.
class ClipboardWait {
public:
    // Ends the wait under way at once, and every later one, until Reset.
    void Cancel();
    bool Cancelled() const { return cancelled_; }
    void Reset() { cancelled_ = false; }
    // Runs `loop` until it quits, unless the read has been cancelled; Cancel quits it.
    void Run(QEventLoop& loop);

private:
    bool cancelled_ = false;
    QEventLoop* running_ = nullptr;
};

// A text beyond this is refused, as soon as the owner's transfer shows it: the program would
// need three times as much memory to read it into a calculator display.
inline constexpr std::size_t MaxTextBytes = std::size_t{256} << 20;

// The clipboard's plain text. An owner that shows no sign of life for 1.5 s (on Wayland Qt's own
// second) has not delivered; a transfer that keeps delivering is read to its end, or until the
// user cancels it through `wait` (X11; Qt's Wayland reader waits without the program's events).
// `silentOffer` is the Wayland offer whose source fell silent, kept from one read to the next.
ClipboardText ReadClipboardText(ClipboardWait& wait, QPointer<const QMimeData>& silentOffer);

// The platforms' readers, chosen by ReadClipboardText; each needs a QGuiApplication.
// X11: the CLIPBOARD selection of the display the program's windows are on, converted over Qt's
// own connection to it.
ClipboardText ReadX11ClipboardText(ClipboardWait& wait);
// Wayland, through Qt: Qt reads a source that fell silent as an empty text, as it reads one that
// sent nothing at once; the two are told apart by how long Qt waited. Qt keeps what it read from
// an offer and gives it again at once: an offer that fell silent is remembered in `silentOffer`.
ClipboardText ReadWaylandClipboardText(QPointer<const QMimeData>& silentOffer);
// Any other platform, through Qt's clipboard.
ClipboardText ReadQtClipboardText();

// `bytes` in `encoding` as UTF-16, decoded in one pass: a pasted text may be a hundred megabytes.
std::u16string DecodedText(QByteArrayView bytes, QStringConverter::Encoding encoding);

} // namespace mirtaz::qt
