// Must not compile: the window layer links no toolkit.
#include <QString>
