#include "PanelLabel.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>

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
    QAccessibleTextUpdateEvent event(this, 0, old, text);
    QAccessible::updateAccessibility(&event);
}

void PanelLabel::ShowToolTip(const QString& text) {
    const QString old = toolTip();
    if (old == text) {
        return;
    }
    setToolTip(text);
    // Qt shows a tooltip's text as it was when the mouse came to rest; keys that change the
    // label leave the tooltip on the screen, which would then tell of an older value. A tooltip
    // with the old text while the mouse rests on the label is this label's.
    if (QToolTip::isVisible() && underMouse() && QToolTip::text() == old) {
        QToolTip::showText(tipAt_, text, this);
    }
}

bool PanelLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        tipAt_ = static_cast<QHelpEvent*>(event)->globalPos();
    }
    return QLabel::event(event);
}

} // namespace mirtaz::qt
