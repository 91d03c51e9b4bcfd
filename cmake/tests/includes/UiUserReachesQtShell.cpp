// Must not compile: the window layer exports its own headers, not the folder of its shells.
#include "ui/qt/MainWindow.h"
