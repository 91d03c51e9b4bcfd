// The one start-up sequence of the engine, shared by the program, the tests, the benchmarks and
// the fuzz targets.
#include "engine/Calculator.h"

namespace mirtaz {

void Calculator::StartUp(const StartSettings& loaded) {
    state_.WindowTop = loaded.WindowTop;
    state_.WindowLeft = loaded.WindowLeft;
    state_.DisplaySystem = loaded.DisplaySystem;
    state_.PointPosition = loaded.PointPosition;
    state_.LastKey = -1;
    ShowDisplaySystem();
    ShowPointPosition();
    // Reset first: while the design error mark reads "E" the guard admits nothing else.
    Press(KeyReset);
    Press(KeyMemoryClear);
    SetNotation(loaded.DisplaySystem, loaded.PointPosition);
}

} // namespace mirtaz
