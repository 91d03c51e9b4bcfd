// What assistive technologies see of a key picture: a push button named by the key's function
// (ui/Accessible.h), with a press action that works the key exactly as a mouse press and release
// do.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace mirtaz::qt {

// An accessibility factory (see QAccessible::installFactory) for KeyPicture.
QAccessibleInterface* KeyAccessibleFactory(const QString& className, QObject* object);

} // namespace mirtaz::qt
