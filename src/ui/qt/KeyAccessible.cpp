#include "KeyAccessible.h"

#include "Keypad.h"
#include "ui/KeyFaces.h"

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
            return KeyFunctionName(index);
        case QAccessible::Description: {
            // The face only where it tells more than the name ("AC" beside "リセット").
            const QString face = QString::fromStdU16String(std::u16string(ui::FaceOf(index).Face));
            return face == KeyFunctionName(index) ? QString() : face;
        }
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

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    KeyPicture* Key() const { return static_cast<KeyPicture*>(widget()); }
};

} // namespace

QString KeyFunctionName(std::int16_t index) {
    const QString toolTip = QString::fromStdU16String(std::u16string(ui::FaceOf(index).ToolTip));
    if (toolTip.startsWith(u'[')) {
        return toolTip.mid(1, toolTip.indexOf(u']') - 1).trimmed();
    }
    return toolTip.left(toolTip.indexOf(QStringLiteral(" ["))).trimmed();
}

QAccessibleInterface* KeyAccessibleFactory(const QString&, QObject* object) {
    if (auto* key = qobject_cast<KeyPicture*>(object)) {
        return new KeyAccessible(key);
    }
    return nullptr;
}

} // namespace mirtaz::qt
