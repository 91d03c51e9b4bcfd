// Fixture: each include here crosses a layer and must be refused.
#include <QString>
#include "engine/Calculator.h"
