// Fixture: each include here crosses a layer and must be refused.
#include <QtCore/QSettings>
#include "ui/MainWindow.h"
#include "text/StrFunc.h"
