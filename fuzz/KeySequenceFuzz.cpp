// The engine driven by arbitrary steps: keys of the keypad and beyond, keyboard codes with any
// modifiers, pastes and notation changes, from a calculator started in any of the nine
// notations. The rules of EngineChecks are checked after every step.
#include "EngineChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mirtaz;
    fuzz::FuzzInput in(data, size);
    const Notation start = fuzz::NotationOf(in.Byte());
    Calculator calc = keyscript::Started(start.DisplaySystem, start.PointPosition);
    fuzz::EngineChecks checks(calc);
    checks.CheckAll("start-up");
    constexpr std::int16_t Bases[] = {60, 12, 10};
    while (!in.Empty()) {
        const std::uint8_t step = in.Byte();
        if (step < 160) {
            checks.Press(static_cast<std::int16_t>(step % KeyCount));
        } else if (step < 200) {
            checks.Keyboard(in.Byte(), static_cast<std::int16_t>(step % 8));
        } else if (step < 210) {
            const auto high = in.Byte();
            checks.Press(static_cast<std::int16_t>((high << 8) | in.Byte()));
        } else if (step < 220) {
            const std::int16_t base = Bases[step % 3];
            checks.Notation([base](Calculator& c) { c.SetDisplaySystem(base); }, "base change");
        } else if (step < 230) {
            const auto unit = static_cast<std::int16_t>(step % 3);
            checks.Notation([unit](Calculator& c) { c.SetPointPosition(unit); }, "unit change");
        } else if (step < 240) {
            if (step % 2 == 0) {
                checks.Notation([](Calculator& c) { c.PointUp(); }, "up arrow");
            } else {
                checks.Notation([](Calculator& c) { c.PointDown(); }, "down arrow");
            }
        } else {
            checks.Paste(in.Text(in.Byte() % 24));
        }
    }
    return 0;
}
