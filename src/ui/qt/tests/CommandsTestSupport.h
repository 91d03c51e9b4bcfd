// The started calculator, its display caption, and the stand-in services.
#pragma once

#include "FakeServices.h"
#include "KeyScript.h"
#include "Services.h"
#include "engine/Calculator.h"

#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace mirtaz::qt::testing {

using keyscript::Started;

inline QString Caption(const Calculator& calculator) {
    return QString::fromStdU16String(calculator.Display().lblDisp);
}

} // namespace mirtaz::qt::testing
