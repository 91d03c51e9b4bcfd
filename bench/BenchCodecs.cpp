// Throughput of the transfer encodings on 10 MB, and of the ISO-2022-JP conversion on 1 MB of
// Japanese text.
#include "text/BitCodecs.h"
#include "text/MailText.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

using namespace mirtaz;

// Decimal megabytes, 10,000,000 bytes; CountBytes reports this size for encoders and decoders
// alike, so decoding throughput is measured per byte of decoded data, not per character of the
// text it reads.
constexpr std::size_t TenMegabytes = 10 * 1000 * 1000;

const ByteString& Data() {
    // The buffer is built by a function-local static on the first call, and that one buffer is
    // shared by every benchmark here; the fixed seed 42 gives the same bytes on every run.
    static const ByteString data = [] {
        std::mt19937 random(42);
        ByteString bytes(TenMegabytes);
        for (auto& b : bytes) {
            // The generator yields 32-bit values, and the cast keeps only their low 8 bits.
            b = static_cast<std::uint8_t>(random());
        }
        return bytes;
    }();
    return data;
}

void CountBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(TenMegabytes));
}

void BM_EncodeBase64(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeBase64(Data()));
    }
    CountBytes(state);
}
BENCHMARK(BM_EncodeBase64)->Unit(benchmark::kMillisecond);

void BM_DecodeBase64(benchmark::State& state) {
    // The text is encoded before the loop, so only decoding is timed.
    const std::u16string text = EncodeBase64(Data());
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeBase64(text));
    }
    CountBytes(state);
}
BENCHMARK(BM_DecodeBase64)->Unit(benchmark::kMillisecond);

void BM_EncodeBase32(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeBase32(Data()));
    }
    CountBytes(state);
}
BENCHMARK(BM_EncodeBase32)->Unit(benchmark::kMillisecond);

void BM_DecodeBase32(benchmark::State& state) {
    const std::u16string text = EncodeBase32(Data());
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeBase32(text));
    }
    CountBytes(state);
}
BENCHMARK(BM_DecodeBase32)->Unit(benchmark::kMillisecond);

// 1 MB of UTF-16 text: kanji, kana, half-width kana and ASCII, mostly double-byte runs.
void BM_ToJisText(benchmark::State& state) {
    const std::u16string_view sample = u"漢字かな交じり文、ｶﾀｶﾅとABC。";
    std::u16string text;
    // The sample is repeated until there are at least 512 K UTF-16 code units, about 1 MB at two
    // bytes each; the last append can go past that by up to one sample length.
    while (text.size() < 512 * 1024) {
        text.append(sample);
    }
    ToJisText(u"あ"); // the code table is built once, outside the measurement
    for (auto _ : state) {
        benchmark::DoNotOptimize(ToJisText(text));
    }
    // Throughput is counted in bytes of UTF-16 input, text.size() times two, not in bytes of JIS
    // output.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size() * sizeof(char16_t)));
}
BENCHMARK(BM_ToJisText)->Unit(benchmark::kMillisecond);

} // namespace
