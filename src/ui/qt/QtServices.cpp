/*
 * Bridges the UI layer's clipboard and message services to Qt. Text put on the clipboard is read
 * back to check that it arrived, and reads go through the program's clipboard reader with a wait
 * that CancelGetText can end. Both clipboard calls fail at once without a GUI application.
 */
#include "QtServices.h"

#include "QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>

namespace mirtaz::qt {

namespace {

// Null unless the application object is a QGuiApplication.
QClipboard* SystemClipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
               ? QGuiApplication::clipboard()
               : nullptr;
}

} // namespace

bool QtClipboardService::PutText(std::u16string_view text) {
    QClipboard* clipboard = SystemClipboard();
    if (clipboard == nullptr) {
        return false;
    }
    const QString put = ToQString(text);
    clipboard->clear();
    clipboard->setText(put);
    const QMimeData* data = clipboard->mimeData();
    // Empty text passes without a text format, provided the read text still equals it.
    return data != nullptr && (data->hasText() || put.isEmpty()) && data->text() == put;
}

ui::ClipboardText QtClipboardService::GetText() {
    if (SystemClipboard() == nullptr) {
        return {ui::ClipboardText::Result::NotDelivered, {}};
    }
    wait_.Reset();
    return ReadClipboardText(wait_, silentOffer_);
}

void QtClipboardService::CancelGetText() {
    wait_.Cancel();
}

void QtMessageService::Information(std::u16string_view text) {
    // Owned by the window whose command failed, so that the window manager gives the focus back
    // to that window when the message closes.
    QMessageBox box(QMessageBox::Information, ToQString(ui::MessageCaption), ToQString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace mirtaz::qt
