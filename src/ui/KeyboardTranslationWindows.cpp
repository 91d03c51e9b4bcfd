// Windows reports the virtual-key code of the physical key itself.
#include "ui/KeyboardTranslation.h"

namespace mirtaz::ui {

std::optional<VirtualKey> TranslateNativeKey(const KeyFacts& facts) {
    if (facts.NativeVirtualKey == 0) {
        return std::nullopt;
    }
    return VirtualKey{static_cast<std::int16_t>(facts.NativeVirtualKey & 0xFF),
                      ModifierBits(facts.Modifiers)};
}

} // namespace mirtaz::ui
