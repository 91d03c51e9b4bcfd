// What assistive technologies see of the display panel: each label is static text named for
// what it shows, with its caption as its text; and what a screen reader says of the display.
#pragma once

#include "engine/Define.h"

#include <QString>

class QAccessibleInterface;
class QObject;

namespace mirtaz::qt {

// The captions of the two notation submenus; they also name the indicators that show the
// submenus' choice.
inline constexpr char16_t NotationMenuCaption[] = u"進数";
inline constexpr char16_t PointMenuCaption[] = u"小数点位置";

// The labels' accessible names, by the labels' object names ("lblDisp", ...).
QString PanelLabelName(const char* objectName);

// What the display panel says as one announcement: the error mark while it stands, otherwise the
// display's text.
QString SpokenDisplay(const DisplayState& display);

// An accessibility factory (see QAccessible::installFactory) for PanelLabel.
QAccessibleInterface* PanelLabelAccessibleFactory(const QString& className, QObject* object);

} // namespace mirtaz::qt
