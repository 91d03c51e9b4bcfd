// The paste pipeline (narrowing, replacements, reading, normalised display) on any text, in any
// of the nine notations, after a few keys and followed by a few keys; the rules of EngineChecks
// are checked after every step. Input: the notation; a byte whose low bits count the keys (up
// to 7) and whose high bits say how many of them come before the paste; the keys; the text.
#include "EngineChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mirtaz;
    fuzz::FuzzInput in(data, size);
    const Notation start = fuzz::NotationOf(in.Byte());
    const std::uint8_t counts = in.Byte();
    std::string keys;
    for (int i = 0; i < (counts & 0x0F) % 8; ++i) {
        keys.push_back(static_cast<char>(in.Byte() % KeyCount));
    }
    const std::size_t keysBefore = (counts >> 4) % (keys.size() + 1);
    Calculator calc = keyscript::Started(start.DisplaySystem, start.PointPosition);
    fuzz::EngineChecks checks(calc);
    for (std::size_t i = 0; i < keysBefore; ++i) {
        checks.Press(static_cast<std::int16_t>(keys[i]));
    }
    checks.Paste(in.Rest());
    for (std::size_t i = keysBefore; i < keys.size(); ++i) {
        checks.Press(static_cast<std::int16_t>(keys[i]));
    }
    return 0;
}
