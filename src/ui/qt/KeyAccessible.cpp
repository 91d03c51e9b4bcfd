/*
 * Presents each KeyPicture to assistive technologies as a button. The factory wraps a KeyPicture
 * in an interface whose name and description come from the key's index, whose pressed state
 * follows the key, and whose single press action clicks it.
 */
#include "KeyAccessible.h"

#include "Keypad.h"
#include "QtText.h"
#include "ui/Accessible.h"

#include <QAccessibleWidget>

namespace mirtaz::qt {

namespace {

class KeyAccessible final : public QAccessibleWidget {
public:
    explicit KeyAccessible(KeyPicture* key) : QAccessibleWidget(key, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        const std::int16_t index = Key()->Index();
        switch (t) {
        case QAccessible::Name:
            return ToQString(ui::KeyFunctionName(index));
        case QAccessible::Description:
            return ToQString(ui::KeyDescription(index));
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = Key()->IsPressed();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            Key()->Click();
        }
    }

    // No keyboard shortcut is advertised for the press action.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // widget() is the KeyPicture given to the constructor, so the static cast holds.
    KeyPicture* Key() const { return static_cast<KeyPicture*>(widget()); }
};

} // namespace

QAccessibleInterface* KeyAccessibleFactory(const QString&, QObject* object) {
    if (auto* key = qobject_cast<KeyPicture*>(object)) {
        return new KeyAccessible(key);
    }
    // Other classes get nullptr, leaving them to Qt's other factories.
    return nullptr;
}

} // namespace mirtaz::qt
