// Fixture: a shell beneath the window layer may include its toolkit.
#include <QWidget>
#include "ui/Menus.h"
