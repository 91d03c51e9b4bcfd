// Long pasted or generated texts: every operation here must stay linear in its input.
#include "notation/EntryReader.h"
#include "notation/NumberReader.h"
#include "notation/ValueWriter.h"
#include "text/StrFunc.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace mirtaz;

// About 10 MB: a million nine-digit fields each followed by the separator.
constexpr int Fields = 1'000'000;

// Built once on the first call and shared by four benchmarks; ten code units per field times a
// million fields gives 10,000,000 code units, 20 MB as UTF-16.
const std::u16string& SeparatedText() {
    static const std::u16string text = [] {
        std::u16string t;
        // Reserving the exact final length, 10,000,000, means no reallocation happens while the
        // text is built.
        t.reserve(Fields * 10);
        for (int i = 0; i < Fields; ++i) {
            t += u"123456789'";
        }
        return t;
    }();
    return text;
}

const std::u16string& DigitText() {
    // One unbroken run of ten million '7' characters with no separator, so the number reader sees
    // a single enormous digit field.
    static const std::u16string text(10'000'000, u'7');
    return text;
}

void SetBytes(benchmark::State& state, const std::u16string& text) {
    // Bytes are counted as UTF-16, size times sizeof(char16_t), so 10,000,000 code units count as
    // 20,000,000 bytes per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size() * sizeof(char16_t)));
}

void BM_ReplaceAll(benchmark::State& state) {
    const std::u16string& text = SeparatedText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReplaceAll(text, u"'", u","));
    }
    SetBytes(state, text);
}
BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond);

void BM_ReplaceAllDropping(benchmark::State& state) {
    const std::u16string& text = SeparatedText();
    for (auto _ : state) {
        // The empty replacement deletes every separator, so the result is a million characters
        // shorter than the input.
        benchmark::DoNotOptimize(ReplaceAll(text, u"'", u""));
    }
    SetBytes(state, text);
}
BENCHMARK(BM_ReplaceAllDropping)->Unit(benchmark::kMillisecond);

void BM_CountOf(benchmark::State& state) {
    const std::u16string& text = SeparatedText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountOf(text, u"'"));
    }
    SetBytes(state, text);
}
BENCHMARK(BM_CountOf)->Unit(benchmark::kMillisecond);

void BM_FieldOfLast(benchmark::State& state) {
    const std::u16string& text = SeparatedText();
    for (auto _ : state) {
        // The requested field number is Fields, one million, which lies at the far end of the
        // text, so the search has to walk the whole text to reach it.
        benchmark::DoNotOptimize(FieldOf(text, u"'", Fields));
    }
    SetBytes(state, text);
}
BENCHMARK(BM_FieldOfLast)->Unit(benchmark::kMillisecond);

void BM_NumberValueDigits(benchmark::State& state) {
    const std::u16string& text = DigitText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberValue(text));
    }
    SetBytes(state, text);
}
BENCHMARK(BM_NumberValueDigits)->Unit(benchmark::kMillisecond);

void BM_ParseNotation(benchmark::State& state) {
    const std::u16string& text = SeparatedText();
    // The first member comes from the benchmark argument, 60 or 10 as registered below; the other
    // two are fixed at 2 and 1.
    const Notation notation{static_cast<std::int16_t>(state.range(0)), 2, 1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseNotation(text, notation));
    }
    SetBytes(state, text);
}
BENCHMARK(BM_ParseNotation)->Arg(60)->Arg(10)->Unit(benchmark::kMillisecond);

// The writer runs after every key; these show its cost on ordinary and very large values.
void BM_FormatNotation(benchmark::State& state) {
    const Notation notation{60, 2, 3600};
    // Argument 0 selects 0.3 / 0.1, which in double arithmetic is 2.9999999999999996, not exactly
    // 3; argument 1 selects 1e300, a value near the top of the double range.
    const double value = state.range(0) == 0 ? 0.3 / 0.1 : 1e300;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNotation(value, notation));
    }
}
BENCHMARK(BM_FormatNotation)->Arg(0)->Arg(1);

void BM_GeneralDecimal(benchmark::State& state) {
    for (auto _ : state) {
        // A fixed negative value with 15 significant digits and a decimal exponent of 20.
        benchmark::DoNotOptimize(GeneralDecimal(-1.23456789012345e20));
    }
}
BENCHMARK(BM_GeneralDecimal);

} // namespace
