/*
 * Runs a Qt event loop that Cancel can end while it runs, or stop before it starts.
 */
#include "ClipboardReader.h"

#include <QEventLoop>

namespace mirtaz::qt {

void ClipboardWait::Cancel() {
    cancelled_ = true;
    if (running_ != nullptr) {
        running_->quit();
    }
}

void ClipboardWait::Run(QEventLoop& loop) {
    if (cancelled_) {
        return;
    }
    running_ = &loop;
    loop.exec();
    running_ = nullptr;
}

} // namespace mirtaz::qt
