/*
 * Names the label once for assistive technologies and reports each caption change as a text
 * replacement.
 */
#include "PanelLabel.h"

#include <QAccessible>

namespace mirtaz::qt {

PanelLabel::PanelLabel(const QString& accessibleName, QWidget* parent) : QLabel(parent) {
    setAccessibleName(accessibleName);
}

void PanelLabel::ShowText(const QString& text) {
    const QString old = this->text();
    if (old == text) {
        return;
    }
    setText(text);
    // Position 0: the whole old caption is replaced by the new one.
    QAccessibleTextUpdateEvent event(this, 0, old, text);
    QAccessible::updateAccessibility(&event);
}

} // namespace mirtaz::qt
