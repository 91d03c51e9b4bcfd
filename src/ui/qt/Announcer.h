// Speaks through a screen reader without taking the keyboard focus: an invisible notification
// that appears anew with each message. Screen readers present a notification as it appears,
// wherever the focus is.
#pragma once

#include <QWidget>

class QAccessibleInterface;

namespace mirtaz::qt {

class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    const QString& Message() const { return message_; }
    // Shows `message` as a new notification (the session announces only what changed).
    void Announce(const QString& message);

private:
    QString message_;
};

// An accessibility factory (see QAccessible::installFactory) for Announcer.
QAccessibleInterface* AnnouncerAccessibleFactory(const QString& className, QObject* object);

} // namespace mirtaz::qt
