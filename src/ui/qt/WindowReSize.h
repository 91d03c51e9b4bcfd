// Sizes a window from the size its client area should have.
#pragma once

class QMainWindow;

namespace mirtaz::qt {

// The client area is the main window's central widget, below its menu bar. Both keep the
// non-client part as it is and fix the window at the new size, so the user cannot resize it.
void SetClientHeight(QMainWindow& window, int heightTwips);
void SetClientWidth(QMainWindow& window, int widthTwips);

} // namespace mirtaz::qt
