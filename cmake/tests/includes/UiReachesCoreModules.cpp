// Compiles: the window layer links the engine and the settings, which reach the rest.
#include "engine/Calculator.h"
#include "settings/Settings.h"
#include "text/CoreText.h"
#include "ui/CalculatorSession.h"
