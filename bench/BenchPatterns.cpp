// Wildcard search and replace on long texts: linear in the text for a fixed pattern, with
// patterns that make a backtracking matcher explode.
#include "text/Patterns.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace mirtaz;

constexpr std::u16string_view Patterns[] = {u"*a*a*a*a*a*b", u"[!x]*[!x]*b"};

// "axax..." with a "b" every 4096 characters, so matches are rare and long.
std::u16string Text(std::size_t length) {
    std::u16string text(length, u'a');
    for (std::size_t i = 1; i < length; i += 2) {
        text[i] = u'x';
    }
    for (std::size_t i = 4095; i < length; i += 4096) {
        text[i] = u'b';
    }
    return text;
}

// No "b" at all: every match attempt runs to the end of the text.
std::u16string TextWithoutMatch(std::size_t length) {
    std::u16string text = Text(length);
    for (std::size_t i = 4095; i < length; i += 4096) {
        text[i] = u'a';
    }
    return text;
}

void Finish(benchmark::State& state) {
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0) * 2);
}

void BM_LikeFind(benchmark::State& state) {
    const std::u16string text = TextWithoutMatch(static_cast<std::size_t>(state.range(0)));
    const std::u16string_view pattern = Patterns[state.range(1)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(LikeFind(1, text, pattern));
    }
    Finish(state);
}

void BM_LikeLength(benchmark::State& state) {
    const std::u16string text = Text(static_cast<std::size_t>(state.range(0)));
    const std::u16string_view pattern = Patterns[state.range(1)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(LikeLength(text, pattern));
    }
    Finish(state);
}

void BM_LikeReplace(benchmark::State& state) {
    const std::u16string text = Text(static_cast<std::size_t>(state.range(0)));
    const std::u16string_view pattern = Patterns[state.range(1)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(LikeReplace(text, pattern, u"-"));
    }
    Finish(state);
}

// 256 K, 512 K and 1 M characters, for each pattern.
void Sizes(benchmark::internal::Benchmark* b) {
    for (int pattern = 0; pattern < 2; ++pattern) {
        for (int length = 1 << 18; length <= 1 << 20; length *= 2) {
            b->Args({length, pattern});
        }
    }
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LikeFind)->Apply(Sizes);
BENCHMARK(BM_LikeLength)->Apply(Sizes);
BENCHMARK(BM_LikeReplace)->Apply(Sizes);

} // namespace
