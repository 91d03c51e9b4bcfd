// What assistive technologies see of the display panel: each label is static text named for
// what it shows (ui/Panel.h), with its caption as its text; the label that holds the keyboard
// focus is known by its text alone, its name being its description.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace mirtaz::qt {

// An accessibility factory (see QAccessible::installFactory) for PanelLabel.
QAccessibleInterface* PanelLabelAccessibleFactory(const QString& className, QObject* object);

} // namespace mirtaz::qt
