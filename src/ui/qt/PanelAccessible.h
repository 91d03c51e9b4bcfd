// What assistive technologies see of the display panel: each label is static text named for
// what it shows (ui/Panel.h), with its caption as its text.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace mirtaz::qt {

// An accessibility factory (see QAccessible::installFactory) for PanelLabel.
QAccessibleInterface* PanelLabelAccessibleFactory(const QString& className, QObject* object);

} // namespace mirtaz::qt
