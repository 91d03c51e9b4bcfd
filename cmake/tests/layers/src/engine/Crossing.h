// Fixture: each include here crosses a layer and must be refused.
#include <QWidget>
#include "notation/Notation.h"
