// What assistive technologies see of a key picture: a push button named by the key's function,
// with a press action that works the key exactly as a mouse press and release do.
#pragma once

#include <QString>

#include <cstdint>

class QAccessibleInterface;
class QObject;

namespace mirtaz::qt {

// The key's function as its tooltip names it: the text before the keyboard hints, or for a
// digit key, whose tooltip is only a hint, the hint's key ("[7]" names "7").
QString KeyFunctionName(std::int16_t index);

// An accessibility factory (see QAccessible::installFactory) for KeyPicture.
QAccessibleInterface* KeyAccessibleFactory(const QString& className, QObject* object);

} // namespace mirtaz::qt
