#include "Services.h"

#include "ClipboardReader.h"
#include "VersionInfo.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>

namespace mirtaz::qt {

namespace {

// The application's title, the caption of its message boxes.
const QString MessageCaption = QString::fromUtf16(version::ProductName);

QClipboard* SystemClipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
               ? QGuiApplication::clipboard()
               : nullptr;
}

} // namespace

bool QtClipboardService::PutText(const QString& text) {
    QClipboard* clipboard = SystemClipboard();
    if (clipboard == nullptr) {
        return false;
    }
    clipboard->clear();
    clipboard->setText(text);
    // Qt reports no error when another program holds the clipboard; only reading the text back
    // tells whether it arrived.
    const QMimeData* data = clipboard->mimeData();
    return data != nullptr && (data->hasText() || text.isEmpty()) && data->text() == text;
}

std::optional<QString> QtClipboardService::GetText() {
    if (SystemClipboard() == nullptr) {
        return std::nullopt;
    }
    ClipboardText read = ReadClipboardText();
    switch (read.result) {
    case ClipboardText::Result::Text:
        return std::move(read.text);
    case ClipboardText::Result::Nothing:
        return QString();
    case ClipboardText::Result::NotDelivered:
        break;
    }
    return std::nullopt;
}

void QtMessageService::Information(const QString& text) {
    // Owned by the window whose command failed, so that the window manager gives the focus back
    // to that window when the message closes.
    QMessageBox box(QMessageBox::Information, MessageCaption, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool QtProgramLauncher::StartDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

} // namespace mirtaz::qt
