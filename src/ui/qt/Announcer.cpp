/*
 * Gives each Announcer an accessible face: once the factory is installed, a screen reader sees the
 * widget as a notification named by its current message.
 */
#include "Announcer.h"

#include <QAccessibleWidget>

namespace mirtaz::qt {

namespace {

class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const Announcer*>(widget())->Message();
        }
        return QAccessibleWidget::text(t);
    }
};

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    // Nothing to see or to click: it exists for the screen reader alone.
    resize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::Announce(const QString& message) {
    message_ = message;
    // Hiding before showing makes each call a fresh appearance, even when the widget is already
    // shown, so the same message can be announced twice.
    hide();
    show();
}

QAccessibleInterface* AnnouncerAccessibleFactory(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new AnnouncerAccessible(announcer);
    }
    return nullptr;
}

} // namespace mirtaz::qt
