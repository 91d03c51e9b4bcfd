// Windows reports each key's virtual-key code from the layout itself: nothing to check.
#include "ui/KeyboardLayout.h"

namespace mirtaz::ui {

std::unique_ptr<KeyboardLayout> CompileKeyboardLayout(const KeyboardLayoutNames&) {
    return nullptr;
}

const KeyboardLayout* SessionKeyboardLayout() {
    return nullptr;
}

} // namespace mirtaz::ui
