// Key presses through the guarded dispatcher: a mixed stream of digits, separators, operators,
// equals, memory keys and notation changes, as a user would type them all day.
#include "KeyScript.h"
#include "engine/Calculator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

namespace {

using namespace mirtaz;

constexpr std::array<std::int16_t, 24> Stream = {
    Key1,         KeySeparator, Key3,     Key0,      KeyAdd,      Key4,      Key5,
    KeySeparator, Key1,         KeyPoint, Key5,      KeyMultiply, Key2,      KeyEquals,
    KeyMemoryAdd, KeyToDecimal, KeySign,  KeyDivide, Key7,        KeyEquals, KeyMemoryRecall,
    KeyBackspace, KeyClear,     KeyReset,
};

void PressKeyStream(benchmark::State& state) {
    Calculator calc = keyscript::Started(60, 2);
    std::size_t i = 0;
    for (auto _ : state) {
        calc.Press(Stream[i]);
        benchmark::DoNotOptimize(calc.Display().lblDisp.data());
        i = (i + 1) % Stream.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PressKeyStream);

void NotationChanges(benchmark::State& state) {
    Calculator calc = keyscript::Started(60, 2);
    calc.Press(Key7);
    constexpr std::array<std::int16_t, 3> systems = {60, 12, 10};
    std::size_t i = 0;
    for (auto _ : state) {
        calc.SetDisplaySystem(systems[i % systems.size()]);
        calc.SetPointPosition(static_cast<std::int16_t>(i % 3));
        ++i;
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(NotationChanges);

void PasteLargeText(benchmark::State& state) {
    std::u16string text(10'000'000, u'1');
    for (std::size_t i = 0; i < text.size(); i += 10) {
        text[i] = u':';
    }
    Calculator calc = keyscript::Started(60, 2);
    for (auto _ : state) {
        calc.Paste(text);
        benchmark::DoNotOptimize(calc.Display().lblDisp.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size() * 2));
}
BENCHMARK(PasteLargeText)->Unit(benchmark::kMillisecond);

// 100 MB of text as other programs write times and angles: full-width digits and colons, unit
// characters, prime signs, no-break and zero-width spaces, all cleaned in the one pass.
void PasteHundredMegabytes(benchmark::State& state) {
    const std::u16string_view piece = u"１２：３４，５６ 12°34′56″\u00a0時分秒\u200b";
    std::u16string text;
    text.reserve(50'000'000 + piece.size());
    while (text.size() < 50'000'000) {
        text += piece;
    }
    Calculator calc = keyscript::Started(60, 2);
    for (auto _ : state) {
        calc.Paste(text);
        benchmark::DoNotOptimize(calc.Display().lblDisp.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size() * 2));
}
BENCHMARK(PasteHundredMegabytes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
