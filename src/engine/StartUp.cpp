// The one start-up sequence of the engine, shared by the program, the tests and the benchmarks.
#include "engine/Calculator.h"

namespace mirtaz {

void Calculator::StartUp(std::int16_t system, std::int16_t position) {
    LoadNotation(system, position);
    ResetLastKey();
    ShowDisplaySystem();
    ShowPointPosition();
    // Reset first: while the design error mark reads "E" the guard admits nothing else.
    Press(KeyReset);
    Press(KeyMemoryClear);
    SetNotation(system, position);
}

} // namespace mirtaz
